/*
 * Derives the board's place on screen from a scale and a pivot, the board point held at the area's
 * centre. Fit has to come first, as it sets the sizes and limits; it leaves scale and pivot alone,
 * so the caller must bring them into the new limits. SetScale and Pan check nothing, and Restrict
 * afterwards corrects the pivot but not the scale.
 */
#include "game/input/BoardCamera.h"

#include <algorithm>

namespace Tessaly::UI {
namespace {

// Extra room to pull the first and last rows from under the controls that float over the board.
constexpr double kBottomMargin = 72;
constexpr double kTopMargin = 48;
/// What a phone's screen has, roughly.
constexpr double kDefaultDpi = 160;

} // namespace

double BoardCamera::ScreenInches(double widthInPixels, double dpi)
{
    return widthInPixels / (dpi > 0 ? dpi : kDefaultDpi);
}

void BoardCamera::Fit(QSizeF area, QSize cells, const CellSizes& sizes, double screenInches,
                      double maxZoomBorder)
{
    _area = area;
    _cells = cells;
    _maxZoomBorder = maxZoomBorder;
    // The tighter axis decides: 100 x 100 cells in an area of 300 x 400 give min(3, 4) = 3, a
    // board of 300 x 300.
    _container = QSizeF(cells) * std::min(area.width() / cells.width(), area.height() / cells.height());

    const double cellsPerInch = cells.width() / screenInches;
    // The borders of both sides, shrunk from the maximum scale to scale 1. sizes.max is a divisor
    // here and must not be 0.
    const double borders = 2 * maxZoomBorder / (sizes.max * cellsPerInch);
    const auto fittingScale = [borders](double room, double extent) {
        return room / extent * room / (room + borders);
    };
    _boundariesScale = {fittingScale(area.width(), _container.width()),
                        fittingScale(area.height(), _container.height())};

    const double scalePerInch = cellsPerInch * _boundariesScale.width();
    // The cap of 1 ensures that the player can always zoom out far enough to see the whole board.
    _limits.min = std::clamp(scalePerInch * sizes.min, 0.1, 1.0);
    _limits.minElastic = std::clamp(scalePerInch * sizes.minElastic, 0.08, 0.8);
    _limits.max = std::max(scalePerInch * sizes.max, _limits.min);
    _limits.maxElastic = std::max(scalePerInch * sizes.maxElastic, _limits.max);
    _limits.tapZoom = std::max(scalePerInch * sizes.tapZoom, _limits.min);
    _limits.transitionEnd = scalePerInch * sizes.transitionEnd;
}

QRectF BoardCamera::BoardRect() const
{
    const QSizeF size = _container * _scale;
    return {Area().center() - QPointF(_pivot.x() * size.width(), _pivot.y() * size.height()), size};
}

double BoardCamera::Transition() const
{
    const double span = _limits.transitionEnd - _limits.min;
    // transitionEnd is not clamped and may lie at or below the minimum; returning 1 then avoids
    // dividing by a span of 0.
    return _scale >= _limits.transitionEnd || span <= 0 ? 1 : (_scale - _limits.min) / span;
}

QPointF BoardCamera::PivotAt(QPointF point) const
{
    const QRectF board = BoardRect();
    return {(point.x() - board.left()) / board.width(), (point.y() - board.top()) / board.height()};
}

void BoardCamera::Pan(QPointF distance)
{
    // The point that lies the given distance before the centre becomes the new pivot, so the board
    // follows the finger.
    _pivot = PivotAt(Area().center() - distance);
}

void BoardCamera::Restrict()
{
    const double border = _maxZoomBorder * _scale / _limits.max;
    // How far the pivot may be from the middle. The gap opens gradually from the scale at which the board
    // fits, so that nothing jumps while zooming and a board that is shown whole stays whole.
    const auto reach = [&](double room, double extent, double fittingScale, double margin) {
        const double shown = extent * _scale;
        const double opened = (_scale - std::max(fittingScale, _limits.min)) * extent;
        // With room 300, extent 300, scale 2, a fitting scale of 1, border 10 and no margin, this
        // is min(150 + 10, 2 * 300) / 600, about 0.27 either way. At scale 1 nothing has opened,
        // so the result is 0 and the pivot stays in the middle.
        return std::max(0.0, std::min((shown - room) / 2 + border + margin, 2 * opened)) / shown;
    };
    const double sideways = reach(_area.width(), _container.width(), _boundariesScale.width(), 0);
    const double up = reach(_area.height(), _container.height(), _boundariesScale.height(), kTopMargin);
    const double down = reach(_area.height(), _container.height(), _boundariesScale.height(), kBottomMargin);
    _pivot = {std::clamp(_pivot.x(), 0.5 - sideways, 0.5 + sideways),
              std::clamp(_pivot.y(), 0.5 - up, 0.5 + down)};
}

QPointF BoardCamera::ToCells(QPointF point) const
{
    const QPointF share = PivotAt(point);
    // Shares count down from the top and rows up from the bottom: a share of 0.25 on 40 rows is
    // row position 30.
    return {share.x() * _cells.width(), (1 - share.y()) * _cells.height()};
}

QPointF BoardCamera::FromCells(QPointF position) const
{
    const QRectF board = BoardRect();
    return {board.left() + position.x() / _cells.width() * board.width(),
            board.bottom() - position.y() / _cells.height() * board.height()};
}

} // namespace Tessaly::UI
