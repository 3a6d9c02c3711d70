/*
 * Turns presses into clicks. A press starts a routine that clicks with true after the delay, and a
 * release while it runs clicks with false. PatternClick drops either one while the list moves.
 */
#include "lobby/lists/PatternElementView.h"

#include "lobby/lists/Bounce.h"

namespace Tessaly::Stitch::UI {

PatternElementView::PatternElementView(QQuickItem* parent) : Behaviour(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PatternElementView::OnPointerDown()
{
    _hold.Stop();
    _hold = StartRoutine(DetectHold());
}

void PatternElementView::OnPointerUp()
{
    if (!_hold.IsRunning())
        return;
    PatternClick(false);
    _hold.Stop();
}

void PatternElementView::PatternClick(bool isHold)
{
    if (IsMovingFunc && IsMovingFunc())
        return;
    Bounce(*this, _transformPanel, _animButtonScale, _animButtonDuration, [this, isHold] {
        if (PatternClickAction)
            PatternClickAction(isHold);
    });
}

void PatternElementView::SetSize(double width)
{
    // A panel without width has no scale to work from; one of 100 by 50 set to 200 becomes 200 by
    // 100.
    if (_transformPanel->width() > 0)
        _transformPanel->setSize(_transformPanel->size() * (width / _transformPanel->width()));
}

void PatternElementView::SetPreviewImage(Engine::TexturePtr picture)
{
    // The swap leaves the old picture in the parameter, so it lives until changed has moved the
    // bindings on.
    _preview.swap(picture);
    emit changed();
}

Engine::Routine PatternElementView::DetectHold()
{
    co_await Engine::Seconds(_holdDelay);
    PatternClick(true);
    co_await Engine::Seconds(2 * _animButtonDuration);
}

void PatternElementView::Set(bool& icon, bool active)
{
    icon = active;
    emit changed();
}

} // namespace Tessaly::Stitch::UI
