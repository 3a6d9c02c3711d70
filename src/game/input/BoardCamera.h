#pragma once

#include <QPointF>
#include <QRectF>

namespace Tessaly::UI {

/// The geometry of a board in its area: how large it is shown, which part of it, and the limits of both.
/// Points are in the area's coordinates, y downward; cell positions count upward from the bottom row.
class BoardCamera
{
public:
    /// The size of a cell, in inches, at each scale that matters.
    struct CellSizes
    {
        double max = 0;
        double maxElastic = 0;
        double min = 0;
        double minElastic = 0;
        double tapZoom = 0;
        double transitionEnd = 0;
    };

    /// At scale 1 the board just fits its area.
    struct Scales
    {
        double max = 1;
        double maxElastic = 1;
        double min = 1;
        double minElastic = 1;
        double tapZoom = 1;
        double transitionEnd = 1;
    };

    /// The screen's width in inches. A screen that reports no density is taken to have a phone's.
    static double ScreenInches(double widthInPixels, double dpi);

    /// Works out the limits; neither size may be empty. `maxZoomBorder` is how far the board may be pulled
    /// from the area's edge at the maximum scale.
    void Fit(QSizeF area, QSize cells, const CellSizes& sizes, double screenInches, double maxZoomBorder);

    const Scales& Limits() const { return _limits; }
    QRectF Area() const { return {{}, _area}; }
    /// The board's size at scale 1.
    QSizeF ContainerSize() const { return _container; }
    QRectF BoardRect() const;

    double Scale() const { return _scale; }
    /// Scales about the area's centre.
    void SetScale(double scale) { _scale = scale; }
    /// 0 at the minimum scale, 1 from the end of the transition on.
    double Transition() const;

    /// The point of the board that is at the area's centre, from (0, 0) at its top left to (1, 1).
    QPointF Pivot() const { return _pivot; }
    void SetPivot(QPointF pivot) { _pivot = pivot; }
    QPointF PivotAt(QPointF point) const;

    void Pan(QPointF distance);
    /// Centres the board in an axis in which it fits, and otherwise keeps its edges near the area's.
    void Restrict();

    /// Outside 0..width and 0..height for a point beside the board.
    QPointF ToCells(QPointF point) const;
    QPointF FromCells(QPointF position) const;

private:
    QSizeF _area;
    QSize _cells;
    QSizeF _container;
    QSizeF _boundariesScale;
    double _maxZoomBorder = 0;
    Scales _limits;
    double _scale = 1;
    QPointF _pivot{0.5, 0.5};
};

} // namespace Tessaly::UI
