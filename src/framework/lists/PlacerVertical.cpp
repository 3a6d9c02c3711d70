/*
 * Turns height-to-width ratios into rectangles in equal columns and hands them to the base class,
 * which shows the tiles. The layout is computed anew when ratios are set or the viewport's width
 * changes, since the column width, and with it each height, follows from that width.
 */
#include "framework/lists/PlacerVertical.h"

#include "engine/scene/Stage.h"

namespace {

/// A screen that is wider than this, for its height, is a tablet's.
constexpr double kTabletAspect = 0.625;
/// A later column must be lower by more than this share of the element's height to be chosen.
constexpr double kColumnBias = 0.3;

} // namespace

void PlacerVertical::SetElementsRatios(std::vector<double> ratios, SetElement onElementSet)
{
    _elementsRatios = std::move(ratios);
    _onSetElementAction = std::move(onElementSet);
    Arrange();
}

int PlacerVertical::Columns() const
{
    const QSizeF screen = Engine::Stage::Instance().ScreenSize();
    return std::max(1,
                    screen.width() / screen.height() > kTabletAspect ? _elementsInRowTablet : _elementsInRow);
}

void PlacerVertical::OnCreated()
{
    connect(Viewport(), &QQuickItem::widthChanged, this, &PlacerVertical::Arrange);
}

void PlacerVertical::Arrange()
{
    const int columns = Columns();
    // A viewport of 320 with paddings of 10 and a spacing of 10 leaves 290 for two columns, 145
    // each.
    const double width =
        (Viewport()->width() - leftPadding - rightPadding - spacing.x() * (columns - 1)) / columns;

    std::vector<double> heights(columns);
    std::vector<QRectF> rects;
    rects.reserve(_elementsRatios.size());
    for (const double ratio : _elementsRatios) {
        const double height = width * ratio;
        int best = 0;
        for (int column = 1; column < columns; ++column) {
            // For an element 100 high, columns at 120 and 100 keep the first, as 120 is not above
            // 100 + 30; at 140 and 100 the second wins.
            if (heights[best] > heights[column] + kColumnBias * height)
                best = column;
        }
        rects.emplace_back(leftPadding + (width + spacing.x()) * best, topPadding + heights[best], width,
                           height);
        heights[best] += height + spacing.y();
    }
    SetElementsRects(std::move(rects));
    setHeight(std::ranges::max(heights) + bottomPadding);
    emit columnsChanged();
}
