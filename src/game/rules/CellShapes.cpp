/*
 * Picks sets of cells from a pattern, each with its right colour; cells without a colour are left
 * out.
 */
#include "game/rules/CellShapes.h"

#include <QRect>

namespace Tessaly::Stitch::CellShapes {

namespace {

// Both corners belong to the area, so it is 9 by 9, or 81 cells.
constexpr QRect kTutorialArea(QPoint(16, 11), QPoint(24, 19));
constexpr int kTutorialCells = 61;

/// Every coloured cell but the first few that lie in an area.
PixelList AllBut(const PatternData& data, int leftOut, const QRect& area)
{
    PixelList cells;
    for (int id = 0; id < std::ssize(data.Pixels); ++id) {
        const PixelData cell = data.CellAt(id, data.Pixels[id]);
        if (cell.ColorId == kNoColor)
            continue;
        // Ids run row by row from the bottom. With the tutorial area fully coloured, the 61 left
        // out are rows 11 to 16 and the first seven cells of row 17.
        if (leftOut > 0 && area.contains(cell.MapPosition))
            --leftOut;
        else
            cells.push_back(cell);
    }
    return cells;
}

} // namespace

PixelList Disc(const PatternData& data, QPoint centre, int diameter)
{
    PixelList cells;
    // Capped by the pattern's size, so a huge diameter does not lengthen the loops.
    const int reach = std::min(diameter / 2, std::max(data.Width, data.Height));
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const QPoint cell = centre + QPoint(dx, dy);
            // Comparing four times the squared distance avoids halving an odd diameter. Diameter 2
            // gives a plus of five cells; diameter 3 takes the corners too, as 8 <= 9.
            if (!data.Contains(cell) || 4 * (dx * dx + dy * dy) > qint64{diameter} * diameter)
                continue;
            if (const int right = data.GetPixel(cell.x(), cell.y()); right != kNoColor)
                cells.push_back({cell.x() + cell.y() * data.Width, cell, right});
        }
    }
    return cells;
}

PixelList AllButFirst(const PatternData& data)
{
    return AllBut(data, 1, QRect(0, 0, data.Width, data.Height));
}

PixelList TutorialFill(const PatternData& data)
{
    return AllBut(data, kTutorialCells, kTutorialArea);
}

} // namespace Tessaly::Stitch::CellShapes
