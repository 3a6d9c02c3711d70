/*
 * Moves and zooms the board by changing _camera and then having ShowView copy the result to the
 * container item. PointZoom is the animated way, which MoveToCell, ZoomStep and ZoomFullscreen use
 * after choosing a target; ManualZoom and MoveGrid act at once. ManualZoom applies no limits, so
 * FixGridPosition has to follow once a zoom is over.
 */
#include "game/input/ZoomAndMove.h"

#include "backend/boot/GLOBAL.h"
#include "engine/scene/Stage.h"

#include <QLineF>

namespace Tessaly::UI {
namespace {

// AutoZoom removes only a fraction of the excess per frame, so without this it would creep toward
// the limit for a long time.
constexpr double kSnapToLimit = 0.01;

double Duration(double distance, double speed, double longest)
{
    return speed > 0 ? std::min(std::abs(distance) / speed, longest) : longest;
}

bool IsAbove(double scale, double other)
{
    // The comparison in float ignores rounding errors: 1.000001 does not count as above 1.
    return scale > other && !qFuzzyCompare(static_cast<float>(scale), static_cast<float>(other));
}

} // namespace

void ZoomAndMove::SetSizeInCells(QSize cells)
{
    _sizeInCells = cells;
    // The remembered scale belonged to the previous board.
    _currentScale = 0;
    emit sizeInCellsChanged();
    RecalculateBoundary(true);
}

void ZoomAndMove::RecalculateBoundary(bool init)
{
    if (!_transformBoundaries || _transformBoundaries->size().isEmpty() || _sizeInCells.isEmpty())
        return;
    // This must be read before Fit replaces the limits: a board shown at the old minimum goes to
    // the new one, while a closer view keeps its scale.
    const bool whole = init || !HasBoard() || !IsAbove(_camera.Scale(), _camera.Limits().min);
    const Engine::Stage& stage = Engine::Stage::Instance();
    _camera.Fit(_transformBoundaries->size(), _sizeInCells,
                {.max = _cellPhysicalSize,
                 .maxElastic = _cellElasticPhysicalSize,
                 .min = _cellMinimumPhysicalSize,
                 .minElastic = _cellMinimumElasticPhysicalSize,
                 .tapZoom = _tapZoomPhysicalSize,
                 .transitionEnd = _transitionEndSize},
                BoardCamera::ScreenInches(stage.ScreenSize().width(), stage.Dpi()), _maxZoomBorder);
    if (init)
        _glide.Stop();
    ManualZoom(whole ? _camera.Limits().min : _camera.Scale());
    // Fit has just taken over the area's size, so this call does not come back here. At the
    // minimum scale it also centres the pivot, which is why a new board needs no reset of it.
    FixGridPosition();
}

QPointF ZoomAndMove::GetRelativeTouch(QPointF point) const
{
    if (!HasBoard() || !_camera.Area().contains(point))
        return kOffBoard;
    const QPointF position = _camera.ToCells(point);
    // The upper bounds are included: at the right edge of a board 50 cells wide x is 50, although
    // the last column is 49.
    return {std::clamp<double>(position.x(), 0, _sizeInCells.width()),
            std::clamp<double>(position.y(), 0, _sizeInCells.height())};
}

QPointF ZoomAndMove::GetPositionByCell(int x, int y) const
{
    return _camera.FromCells({x + 0.5, y + 0.5});
}

void ZoomAndMove::ManualZoom(double scale)
{
    _camera.SetScale(scale);
    ShowView();
    emit OnZooming(_camera.Transition());
}

void ZoomAndMove::MoveGrid(QPointF point, bool restricted)
{
    if (!HasBoard())
        return;
    _camera.Pan(point - _prevPosition);
    // An unrestricted move leaves _prevPosition as it was, so the next distance is measured from
    // the same point.
    if (restricted) {
        _camera.Restrict();
        _prevPosition = point;
    }
    ShowView();
}

void ZoomAndMove::FixGridPosition()
{
    // Limits worked out for another size of the area would put the board in the wrong place.
    if (AreaResized())
        RecalculateBoundary(false);
    else
        MoveGrid(_prevPosition, true);
}

void ZoomAndMove::AutoZoom()
{
    const double limit = std::clamp(_camera.Scale(), _camera.Limits().min, _camera.Limits().max);
    if (limit == _camera.Scale() || IsZooming())
        return;
    // With limit 4, scale 5 and elasticity 0.25, the excess of 1 shrinks to 0.75 and the scale
    // becomes 4.75; the next frame gives 4.5625.
    const double remainder = (_camera.Scale() - limit) * (1 - _scaleElasticity);
    _camera.SetScale(std::abs(remainder) < kSnapToLimit ? limit : limit + remainder);
    FixGridPosition();
}

void ZoomAndMove::PointZoom(QPointF point, double targetScale, double time, std::function<void()> done)
{
    // Without a board, done is not called.
    if (!HasBoard())
        return;
    _glide.Stop();
    const BoardCamera from = _camera;
    BoardCamera to = _camera;
    to.SetPivot(from.PivotAt(point));
    to.SetScale(targetScale);
    // Restricting the destination beforehand lets the glide end where the limits allow, without a
    // jump in EndGlide.
    to.Restrict();

    const bool zoomsOut = IsAbove(from.Scale(), targetScale);
    if (!zoomsOut && !IsAbove(targetScale, from.Scale()) && to.Pivot() == from.Pivot()) {
        ManualZoom(targetScale);
        EndGlide(done);
        return;
    }
    if (time <= 0)
        time = Duration(from.Scale() - targetScale, _stepZoomSpeed, _stepZoomTimeMax);
    _glide = StartTween(
        time, zoomsOut ? QEasingCurve::InCubic : QEasingCurve::OutCubic,
        [this, from, to](double t) {
            // Weighting each pivot by its scale makes every cell travel in a straight line.
            const double scale = std::lerp(from.Scale(), to.Scale(), t);
            // From pivot 0.5 at scale 1 to 0.25 at scale 3, halfway gives (0.25 + 0.375) / 2 =
            // 0.3125. Only pivot and scale are written, so a refit during the glide survives.
            _camera.SetPivot((from.Pivot() * from.Scale() * (1 - t) + to.Pivot() * to.Scale() * t) / scale);
            ManualZoom(scale);
        },
        [this, done = std::move(done)] { EndGlide(done); });
}

void ZoomAndMove::MoveToCell(int x, int y, double targetScale)
{
    if (!HasBoard())
        return;
    const QPointF target = GetPositionByCell(x, y);
    if (GLOBAL::Restricted()) {
        if (!_camera.Area().contains(target))
            emit moveRefused();
        return;
    }
    const double readable = _camera.Limits().transitionEnd;
    // Measured in shares of the board, so _moveSpeed is in board lengths per second.
    const double distance = QLineF(_camera.PivotAt(target), _camera.Pivot()).length();
    PointZoom(target, std::max(targetScale > 0 ? targetScale : _camera.Scale(), readable),
              _camera.Scale() < readable ? _moveTimeMax : Duration(distance, _moveSpeed, _moveTimeMax));
}

void ZoomAndMove::ZoomStep(bool zoomIn)
{
    const BoardCamera::Scales& limits = _camera.Limits();
    const double scale = _camera.Scale();
    double step = 0;
    // With limits 1, 3 and 8, zooming in goes from 2 to 3 and from 3 to 8; zooming out goes from 5
    // to 3.
    if (zoomIn)
        step = IsAbove(limits.min, scale)       ? limits.min
               : IsAbove(limits.tapZoom, scale) ? limits.tapZoom
                                                : limits.max;
    else
        step = IsAbove(scale, limits.max)       ? limits.max
               : IsAbove(scale, limits.tapZoom) ? limits.tapZoom
                                                : limits.min;
    PointZoom(_camera.Area().center(), step, 0);
}

void ZoomAndMove::ZoomFullscreen()
{
    const BoardCamera::Scales& limits = _camera.Limits();
    double target = _currentScale > 0 ? _currentScale : limits.max;
    // Zooming out remembers the present scale, and the next call at the minimum returns to it, or
    // to the maximum if there is none.
    if (IsAbove(_camera.Scale(), limits.min)) {
        _currentScale = _camera.Scale();
        target = limits.min;
    }
    PointZoom(_camera.Area().center(), target, _moveTimeMax);
}

void ZoomAndMove::ShowView()
{
    if (_transformContainer) {
        // BoardRect gives the scaled board's top left corner; scaling about Qt's default origin,
        // the centre, would shift the item away from it.
        _transformContainer->setTransformOrigin(TopLeft);
        _transformContainer->setSize(_camera.ContainerSize());
        _transformContainer->setScale(_camera.Scale());
        _transformContainer->setPosition(BoardRect().topLeft());
    }
    emit viewChanged();
}

/// Keeps the cell under the point where it is.
void ZoomAndMove::ZoomAbout(QPointF point, double scale)
{
    _glide.Stop();
    // The pan comes first, at the old scale. For a point 100 from the centre and a zoom from 1 to
    // 2 it is -50, and doubling the remaining 50 brings the point back to 100.
    _camera.Pan((point - _camera.Area().center()) * (_camera.Scale() / scale - 1));
    ManualZoom(scale);
}

void ZoomAndMove::EndGlide(const std::function<void()>& done)
{
    // The area may have changed on the way.
    FixGridPosition();
    // The finger is over other cells now, which it must not stitch.
    if (_inputState == InputState::Hold)
        SetState(InputState::Move);
    // Called last, so the callback finds the board within its limits.
    if (done)
        done();
}

} // namespace Tessaly::UI
