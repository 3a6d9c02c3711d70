/*
 * Turns finger positions, polled in OnFrame, into a strip that is dragged and then snapped by a
 * tween. A hold that travels far enough becomes a move through BeginMove, Follow shifts the strip
 * while the finger is down, and EndMove picks the slot on release. The strip goes left as the
 * index grows, so slot n rests n widths left of the start. Init has to give the number of slots
 * first, since targets are clamped to it.
 */
#include "framework/tabs/PageScroller.h"

#include "framework/tabs/Elastic.h"

namespace Tessaly::UI {
namespace {

int Sign(double value)
{
    return qFuzzyIsNull(static_cast<float>(value)) ? 0 : value > 0 ? 1 : -1;
}

} // namespace

void PageScroller::Init(int elementCount)
{
    _maxElements = elementCount;
    _inputState = InputState::None;
    _currentDirection = 0;
    Select(0);
}

void PageScroller::SetCurrentElement(int newElement, bool checkMovementStart)
{
    // The inner max keeps the upper bound at 0 when there are no slots; std::clamp needs bounds in
    // order.
    newElement = std::clamp(newElement, 0, std::max(0, _maxElements - 1));
    // At slot 2 with direction 1, only 3 passes the check; a refused target still starts the
    // tween, which brings the strip back to slot 2.
    const bool allowed = !checkMovementStart || newElement == _currentElement + _currentDirection;
    Select(allowed ? newElement : _currentElement);
    _pageTween = StartTween(
        _animPageSwipeDuration, QEasingCurve::OutCubic,
        [this, from = _transformElements->x()](double progress) {
            _transformElements->setX(std::lerp(from, SlotPosition(_currentElement), progress));
        },
        [this] { OnSnapped(); });
}

void PageScroller::ForceSetCurrentElement(int newElement)
{
    Select(std::clamp(newElement, 0, std::max(0, _maxElements - 1)));
    _transformElements->setX(SlotPosition(_currentElement));
}

void PageScroller::FinishSnap()
{
    if (!_pageTween.IsRunning())
        return;
    ForceSetCurrentElement(_currentElement);
    OnSnapped();
}

void PageScroller::OnCreated()
{
    _startAnchoredPosition = _transformElements->x();
}

void PageScroller::OnFrame()
{
    const std::optional<double> finger = dragging ? FingerX() : std::nullopt;
    // When MayMove(false) refuses, the state stays as it is and the question is asked again in the
    // next frame.
    if (_inputState == InputState::MoveHorizontal) {
        if (finger)
            Follow(*finger);
        else if (MayMove(false))
            EndMove();
    } else if (!finger) {
        _inputState = InputState::None;
    } else if (_inputState == InputState::None) {
        _inputState = InputState::Hold;
        // _prevPosition stays here during the hold, so the first Follow makes up the whole travel
        // since the touch.
        _startPosition = _prevPosition = *finger;
    } else if (std::abs(*finger - _startPosition) > _minDistance && MayMove(true)) {
        BeginMove(*finger);
    }
}

void PageScroller::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    SwipeArea::geometryChange(newGeometry, oldGeometry);
    if (_maxElements > 0 && newGeometry.width() != oldGeometry.width())
        _transformElements->setX(SlotPosition(_currentElement));
}

void PageScroller::BeginMove(double finger)
{
    // Must come before the strip's x is read below, or the drag would start from a point halfway
    // through the snap.
    FinishSnap();
    _inputState = InputState::MoveHorizontal;
    _currentAnchoredPosition = _transformElements->x();
    Follow(finger);
}

void PageScroller::Follow(double finger)
{
    _deltaPosition = finger - std::exchange(_prevPosition, finger);
    _currentAnchoredPosition += _deltaPosition;
    UpdateDirection();

    const double last = SlotPosition(std::max(0, _maxElements - 1));
    // The last slot is the lower bound. With start 0, width 400 and three slots the range is -800
    // to 0; a pull to 60 gives inside 0 and, at coefficient 60, shows about 35.
    const double inside = std::clamp(_currentAnchoredPosition, last, _startAnchoredPosition);
    _transformElements->setX(inside +
                             ElasticOvershoot(_currentAnchoredPosition - inside, _elasticCoefficient));
}

void PageScroller::EndMove()
{
    // In slots, negative to the left: a strip 100 left of its slot at width 400 gives -0.25, which
    // passes 0.22 and steps to the next slot. A flick is decided first, by its own direction.
    const double displacement = (_transformElements->x() - SlotPosition(_currentElement)) / width();
    int step = 0;
    if (std::abs(_deltaPosition) > _minDelta)
        step = -Sign(_deltaPosition);
    else if (std::abs(displacement) >= _minRelativeOffset)
        step = -Sign(displacement);

    SetCurrentElement(_currentElement + step, true);
    // Cleared only now, because SetCurrentElement checks the step against it.
    _currentDirection = 0;
    _inputState = InputState::None;
    if (MoveFinishedAction)
        MoveFinishedAction(_currentElement);
}

void PageScroller::UpdateDirection()
{
    const int direction = Sign(SlotPosition(_currentElement) - _currentAnchoredPosition);
    if (direction == _currentDirection)
        return;
    const int target = _currentElement + direction;
    // A target beyond either end counts as no direction, so no start is announced there.
    _currentDirection = target >= 0 && target < _maxElements ? direction : 0;
    if (_currentDirection != 0 && MoveStartedAction)
        MoveStartedAction(target);
}

void PageScroller::Select(int element)
{
    _pageTween.Stop();
    _currentElement = element;
    emit currentElementChanged();
}

void PageScroller::OnSnapped()
{
    // Cleared before the action runs, so that a snap started by the action keeps its handle.
    _pageTween = {};
    // A copy, since the action may replace itself.
    if (const auto action = TweenFinishedAction)
        action(_currentElement);
}

} // namespace Tessaly::UI
