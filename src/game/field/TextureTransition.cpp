/*
 * Flies copies of items between two rectangles in three steps: fade in, move, fade out. AddContent
 * collects the copies first; StartTo or StartFrom then measures the rectangles and hands them to
 * Fly, which queues the steps. PlayNextStep and FinishStep work through that queue from the front,
 * one tween at a time.
 */
#include "game/field/TextureTransition.h"

#include "engine/scene/Template.h"

namespace Stitch::Scripts::Common {

void TextureTransition::AddContent(QQuickItem* item)
{
    const auto copy =
        Engine::Template::Find("TransitionCopy").With({{"sourceItem", QVariant::fromValue(item)}});
    _content.append(copy.Instantiate(this));
}

void TextureTransition::StartTo(const QQuickItem* target, Action onAppear, Action onTransition,
                                Action onDisappear)
{
    Fly(RectOf(this), RectOf(target), std::move(onAppear), std::move(onTransition), std::move(onDisappear));
}

void TextureTransition::StartFrom(const QQuickItem* target, Action onAppear, Action onTransition,
                                  Action onDisappear)
{
    Fly(RectOf(target), RectOf(this), std::move(onAppear), std::move(onTransition), std::move(onDisappear));
}

void TextureTransition::Place(const QRectF& rect)
{
    setPosition(rect.topLeft());
    setSize(rect.size());
}

void TextureTransition::Fly(QRectF from, QRectF to, Action onAppear, Action onTransition, Action onDisappear)
{
    _currentTween.Stop();
    // An interrupted flight is completed at once, so its remaining callbacks still run in order
    // and its copies are destroyed.
    while (!_steps.isEmpty())
        FinishStep();
    Place(from);
    setOpacity(0);
    setVisible(true);

    const auto move = [this, from, to](double t) {
        Place({from.topLeft() * (1 - t) + to.topLeft() * t, from.size() * (1 - t) + to.size() * t});
    };
    const auto fadeOut = [this](double t) {
        // Without _hideOnComplete this step has no length and changes nothing, but it stays queued
        // because its end destroys the copies.
        if (_hideOnComplete) {
            setOpacity(1 - t);
            setVisible(t < 1);
        }
    };
    // Taking the list ties these copies to this flight; items added later belong to the next one.
    const auto end = [content = std::exchange(_content, {}), onDisappear = std::move(onDisappear)] {
        if (onDisappear)
            onDisappear();
        for (QQuickItem* copy : content)
            Engine::Destroy(copy);
    };
    _steps = {
        {_appearDuration, QEasingCurve::OutCubic, [this](double t) { setOpacity(t); }, std::move(onAppear)},
        {_transitionDuration, QEasingCurve::Linear, move, std::move(onTransition)},
        {_hideOnComplete ? _disappearDuration : 0, QEasingCurve::OutCubic, fadeOut, end}};
    PlayNextStep();
}

void TextureTransition::PlayNextStep()
{
    // If a callback started a new flight, its first tween is already running when the outer call
    // arrives here, and two must not drive the same step.
    _currentTween.Stop();
    if (_steps.isEmpty())
        return;
    const Step& step = _steps.front();
    _currentTween = StartTween(step.seconds, step.easing, step.apply, [this] {
        FinishStep();
        PlayNextStep();
    });
}

void TextureTransition::FinishStep()
{
    // The step leaves the queue before its callback runs, so a flight started there cannot finish
    // it a second time.
    const Step step = _steps.takeFirst();
    step.apply(1);
    if (step.done)
        step.done();
}

} // namespace Stitch::Scripts::Common
