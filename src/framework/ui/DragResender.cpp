/*
 * Polls the touches in each frame and judges a press at most once. OnFrame notes where the press
 * began and along which axes the inner Flickable scrolls, and Judge then waits for a clear
 * direction. EndDrag gives back what Judge switched off and clears the state for the next press.
 */
#include "framework/ui/DragResender.h"

#include "engine/input/Input.h"

namespace {

// The bits of Flickable.flickableDirection; with neither set, the content's size decides.
constexpr int kHorizontalFlick = 0x1;
constexpr int kVerticalFlick = 0x2;

} // namespace

void DragResender::OnFirstFrame()
{
    for (QQuickItem* item = this; item && !_currentScroll; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable"))
            _currentScroll = item;
    }
}

void DragResender::OnFrame()
{
    const QList<QPointF>& touches = Engine::Input::Instance().Touches();
    if (touches.isEmpty() || !_currentScroll)
        return EndDrag();

    // The flag is set even when the press lands outside the Flickable, so a finger that slides in
    // later starts nothing until the touches have ended.
    if (!std::exchange(_pressed, true) &&
        _currentScroll->contains(_currentScroll->mapFromScene(touches.first()))) {
        _startPosition = touches.first();
        const int axes =
            _currentScroll->property("flickableDirection").toInt() & (kHorizontalFlick | kVerticalFlick);
        _blockHorizontal =
            axes ? axes & kHorizontalFlick
                 : _currentScroll->property("contentWidth").toDouble() > _currentScroll->width();
        _blockVertical =
            axes ? axes & kVerticalFlick
                 : _currentScroll->property("contentHeight").toDouble() > _currentScroll->height();
    }
    if (_startPosition && _movementState == MovementState::Unknown)
        Judge(touches.first());
}

void DragResender::Judge(QPointF position)
{
    const double across = std::abs(position.x() - _startPosition->x());
    const double down = std::abs(position.y() - _startPosition->y());
    // With the default distance of 8, a move of (12, 5) is horizontal, while (10, 10) stays
    // undecided until one axis leads.
    const bool horizontal = across > _minDistance.x() && across > down;
    const bool vertical = down > _minDistance.y() && down > across;
    if (!horizontal && !vertical)
        return;
    const bool own = horizontal ? _blockHorizontal : _blockVertical;
    _movementState = own ? MovementState::Correct : MovementState::Incorrect;
    if (!own)
        _currentScroll->setProperty("interactive", false);
}

void DragResender::EndDrag()
{
    // Runs in each frame without touches, so interactive is written only after a drag that Judge
    // had switched off.
    if (_movementState == MovementState::Incorrect && _currentScroll)
        _currentScroll->setProperty("interactive", true);
    _movementState = MovementState::Unknown;
    _startPosition.reset();
    _pressed = false;
}
