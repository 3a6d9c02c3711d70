/*
 * Recognises the gesture on one item and runs the overlay that it opens. Mouse and touch handlers
 * feed the same steps: a press remembers the pointer, FollowPointer turns its movement into a drag
 * or cancels it, and OnClick counts down during that drag. The last click calls SetCheatMode,
 * which stores the state in a static flag, shows the listed items and signals the change. While
 * the flag is set, each frame updates the frame rate and the pattern's figures.
 */
#include "framework/debug/CheatActivator.h"

#include "backend/boot/GLOBAL.h"
#include "engine/core/Format.h"
#include "engine/time/Time.h"

#include <QRegularExpression>

namespace {

constexpr double kDragDistance = 10;
constexpr int kNoPointer = -1;
constexpr int kMousePointer = -2;

Engine::PerRun<CheatEvents> events;

} // namespace

CheatEvents* CheatActivator::Events()
{
    return &*events;
}

CheatActivator::CheatActivator()
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptTouchEvents(true);
}

void CheatActivator::OnDragggingStart()
{
    _clicksLeft = kClicksToOpen;
    _dragStarted = true;
}

void CheatActivator::OnClick()
{
    // Outside a drag the countdown is not touched, since the test stops at its first operand.
    // After zero it goes on to -1, so further clicks of the same drag do not open the overlay
    // again.
    if (_dragStarted && --_clicksLeft == 0)
        SetCheatMode(true);
}

void CheatActivator::SetCheatMode(bool active)
{
    cheatModeActive = active;
    for (QQuickItem* item : std::as_const(_listOfGO))
        item->setVisible(active);
    emit Events()->cheatModeChanged();
}

void CheatActivator::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    _pointerId = kMousePointer;
    _pressedAt = event->position();
    OnDragOut();
}

void CheatActivator::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        FollowPointer(kMousePointer, event->position());
}

void CheatActivator::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnDragOut();
    else
        OnClick();
}

void CheatActivator::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        return OnDragOut();
    for (const QEventPoint& point : event->points()) {
        // Until a drag starts, the finger pressed last is the one followed; after that a new
        // finger falls through, and only its release counts.
        if (point.state() == QEventPoint::Pressed && !_dragStarted) {
            _pointerId = point.id();
            _pressedAt = point.position();
        } else if (point.state() != QEventPoint::Released) {
            FollowPointer(point.id(), point.position());
        } else if (point.id() == _pointerId) {
            _pointerId = kNoPointer;
            OnDragOut();
        } else {
            OnClick();
        }
    }
}

void CheatActivator::FollowPointer(int pointerId, QPointF position)
{
    if (pointerId != _pointerId)
        return;
    if (!contains(position)) {
        // Forgetting the start means that coming back onto the area does not resume the drag: a
        // new press is needed.
        _pressedAt.reset();
        OnDragOut();
    } else if (_pressedAt && QLineF(*_pressedAt, position).length() > kDragDistance) {
        _pressedAt.reset();
        OnDragggingStart();
    }
}

void CheatActivator::OnFrame()
{
    if (!*cheatModeActive)
        return;
    CountFrame();
    ShowPattern();
}

void CheatActivator::CountFrame()
{
    ++_frameCount;
    _timer += Engine::Time::Delta();
    // Frames of 0.3 s pass the limit at the fourth, with 1.2 s, and the rate becomes 4.
    if (_timer <= 1)
        return;
    _currentRate = std::exchange(_frameCount, 0);
    _timer = 0;
    emit rateChanged();
}

QString CheatActivator::RateText() const
{
    return Engine::Format("fps:{0}", _currentRate);
}

void CheatActivator::UpdateLog()
{
    _text.clear();
    for (const MessageLog& entry : GLOBAL::logger.Entries()) {
        if (entry.type == LogType::Error)
            _text.prepend("<color=red>" + entry.message + "</color>\n");
        else if (entry.type == LogType::Warning)
            _text.prepend("<color=blue>" + entry.message + "</color>\n");
        else
            _text.prepend(entry.message + "\n");
    }
    emit textChanged();
}

QString CheatActivator::StyledText() const
{
    // The log quotes the backend, whose text must not become markup.
    static const QRegularExpression kColorMark("&lt;color=(red|blue)&gt;");
    // Escaping comes first and changes the log's own colour marks too, so the replacements look
    // for their escaped form.
    return _text.toHtmlEscaped()
        .replace(kColorMark, R"(<font color="\1">)")
        .replace("&lt;/color&gt;", "</font>")
        .replace('\n', "<br>");
}
