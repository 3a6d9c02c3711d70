// How ZoomAndMove reads the fingers and the wheel, frame by frame.

#include "backend/boot/GLOBAL.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "framework/ui/ControlUtils.h"
#include "game/input/ZoomAndMove.h"

#include <QLineF>

namespace Tessaly::UI {
namespace {

// Two fingers pan until their distance has changed by this share.
constexpr double kPinchThreshold = 0.2;
constexpr double kSmallestSpread = 0.01;
// A tap zooms in only when that makes what it hits at least this much larger.
constexpr double kLeastTapZoom = 1.25;

double Distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

double Spread(const QList<QPointF>& touches)
{
    return std::max(Distance(touches[0], touches[1]), kSmallestSpread);
}

QPointF Midpoint(const QList<QPointF>& touches)
{
    return (touches[0] + touches[1]) / 2;
}

/// A slow stroke gives the finger's position. A fast one gives the corners of the cells it crossed, which
/// the rules stitch only where the colour is right.
QList<QPointF> StrokePath(QPointF from, QPointF to)
{
    const double length = Distance(from, to);
    if (length <= 1 || from == ZoomAndMove::kOffBoard || to == ZoomAndMove::kOffBoard)
        return {to};
    QList<QPointF> path;
    for (int step = 0; step < length + 1; ++step) {
        const QPointF reached = from + (to - from) * std::min(step / length, 1.0);
        const QPointF corner(std::floor(reached.x()), std::floor(reached.y()));
        if (path.isEmpty() || path.back() != corner)
            path.append(corner);
    }
    return path;
}

} // namespace

void ZoomAndMove::OnFrame()
{
    if (AreaResized())
        RecalculateBoundary(false);
    if (Guard() || !HasBoard() || !*CanTouch) {
        DropGesture();
        return;
    }

    const qsizetype touchesBefore = _currentTouches.size();
    const bool onBoard = GatherTouches();
    ReadWheel();
    if (_currentTouches.isEmpty()) {
        Release();
        return;
    }

    const bool drawsOrTaps = _inputState == InputState::Tap || _inputState == InputState::Hold;
    if (drawsOrTaps && _currentTouches.size() > 1 && !GLOBAL::OneHand())
        StartTwoFingerPan();
    // The finger that led the pan may be the one that left.
    if (_inputState == InputState::Move && _currentTouches.size() < touchesBefore)
        _prevPosition = _currentTouches.front();
    if (_inputState == InputState::MoveZoom) {
        Pinch();
        return;
    }
    if (_inputState != InputState::Hold && TryStartZoom(_currentTouches))
        return;

    AutoZoom();
    if (_inputState == InputState::None)
        Press();
    else if (_inputState == InputState::Tap)
        ClassifyTap();
    else if (_inputState == InputState::Move)
        Pan();
    else if (onBoard)
        Stroke();
}

void ZoomAndMove::OnDeactivated()
{
    _glide.Stop();
    DropGesture();
}

bool ZoomAndMove::TryStartZoom(const QList<QPointF>& touches)
{
    if (touches.size() < 2)
        return false;
    const double change = Spread(touches) / std::max(kSmallestSpread, _baseDistance) - 1;
    if (!GLOBAL::OneHand() && std::abs(change) < kPinchThreshold)
        return false;
    _baseDistance = Spread(touches);
    _baseScale = _camera.Scale();
    _prevPosition = Midpoint(touches);
    SetState(InputState::MoveZoom);
    return true;
}

bool ZoomAndMove::HitsBoard(QPointF screenPoint) const
{
    return ControlUtils::RaycastHitObject(ControlUtils::FindRaycaster(_transformBoundaries),
                                          _transformBoundaries, screenPoint, true);
}

/// Unlike GetRelativeTouch it does not take the margin around the board for the board's outermost cells.
QPointF ZoomAndMove::CellUnder(QPointF point) const
{
    return BoardRect().contains(point) ? GetRelativeTouch(point) : kOffBoard;
}

/// A gesture must begin on the board, and then keeps all its fingers. True when one is on the board now.
bool ZoomAndMove::GatherTouches()
{
    const QList<QPointF>& touches = Engine::Input::Instance().Touches();
    const bool underWay = !_currentTouches.isEmpty();
    const bool mayBegin = std::exchange(_previousTouchCount, touches.size()) == 0;
    const bool onBoard = (underWay || mayBegin) &&
                         std::ranges::any_of(touches, [this](QPointF touch) { return HitsBoard(touch); });
    _currentTouches.clear();
    for (const QPointF touch : touches) {
        if (underWay || (onBoard && HitsBoard(touch)))
            _currentTouches.append(_transformBoundaries->mapFromScene(touch));
    }
    return onBoard;
}

void ZoomAndMove::ReadWheel()
{
    const Engine::Input& input = Engine::Input::Instance();
    if (input.WheelDelta() == 0 || !HitsBoard(input.PointerPosition()))
        return;
    // A notch back undoes a notch forward, however many come in one frame.
    const double scale = _camera.Scale() * std::pow(1 + _scaleWheelDelta, input.WheelDelta());
    ZoomAbout(_transformBoundaries->mapFromScene(input.PointerPosition()),
              std::clamp(scale, _camera.Limits().min, _camera.Limits().max));
    FixGridPosition();
}

void ZoomAndMove::SetState(InputState state)
{
    const bool wasDrawing = std::exchange(_inputState, state) == InputState::Hold;
    if (wasDrawing != (state == InputState::Hold))
        emit OnHoldMode(!wasDrawing);
}

/// The next gesture needs a frame without touches first: the press that closes a window is not for the board.
void ZoomAndMove::DropGesture()
{
    _currentTouches.clear();
    _previousTouchCount = 1;
    SetState(InputState::None);
}

void ZoomAndMove::Release()
{
    if (_inputState == InputState::Tap) {
        const BoardCamera::Scales& limits = _camera.Limits();
        const bool nearlyWhole = _camera.Scale() <= std::lerp(limits.min, limits.max, _tapZoomStart);
        // Only what is clearly smaller than a cell after a tap zoom, which a finger hits, is zoomed in on
        // first: a zoom that changes little is not worth the tap.
        const int targetCells = GetTapTargetCells ? std::max(1, GetTapTargetCells()) : 1;
        if (nearlyWhole && _camera.Scale() * targetCells * kLeastTapZoom < limits.tapZoom)
            PointZoom(_prevPosition, limits.tapZoom, _tapZoomTime);
        else
            emit OnTapDone(CellUnder(_prevPosition));
    }
    SetState(InputState::None);
    AutoZoom();
}

void ZoomAndMove::Press()
{
    _prevPosition = _currentTouches.front();
    _holdTimer = 0;
    SetState(InputState::Tap);
    if (_currentTouches.size() > 1)
        StartTwoFingerPan();
}

void ZoomAndMove::StartTwoFingerPan()
{
    _baseDistance = Spread(_currentTouches);
    _prevPosition = _currentTouches.front();
    SetState(InputState::Move);
}

void ZoomAndMove::ClassifyTap()
{
    const QPointF touch = _currentTouches.front();
    const bool moved = Distance(touch, _prevPosition) > _minDistanceMove;
    if (!GLOBAL::OneHand()) {
        if (moved) {
            SetState(InputState::Hold);
            emit OnDrag({CellUnder(_prevPosition)});
            Stroke();
        }
    } else if (moved) {
        _prevPosition = touch;
        SetState(InputState::Move);
    } else if ((_holdTimer += Engine::Time::Delta()) >= _holdDelay) {
        SetState(InputState::Hold);
        emit OnDrag({CellUnder(touch)});
    }
}

void ZoomAndMove::Stroke()
{
    const QPointF touch = _currentTouches.front();
    if (_inputState != InputState::Hold || Distance(touch, _prevPosition) <= _minDistanceHold)
        return;
    const QPointF from = std::exchange(_prevPosition, touch);
    if (!IsZooming())
        emit OnDrag(StrokePath(CellUnder(from), CellUnder(touch)));
}

void ZoomAndMove::Pan()
{
    if (_currentTouches.front() == _prevPosition)
        return;
    _glide.Stop();
    MoveGrid(_currentTouches.front(), true);
}

void ZoomAndMove::Pinch()
{
    if (_currentTouches.size() == 1) {
        _prevPosition = _currentTouches.front();
        SetState(InputState::Move);
        return;
    }
    const double scale = _baseScale * Spread(_currentTouches) / _baseDistance;
    ZoomAbout(_prevPosition, std::clamp(scale, _camera.Limits().minElastic, _camera.Limits().maxElastic));
    MoveGrid(Midpoint(_currentTouches), true);
}

} // namespace Tessaly::UI
