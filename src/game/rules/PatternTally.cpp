/*
 * Derives the whole tally from its two arguments alone, in one pass over the cells and a short one
 * over the palette.
 */
#include "game/rules/PatternTally.h"

namespace Tessaly::Stitch {

PatternTally PatternTally::Count(const PatternData& data, std::span<const int> stitched)
{
    PatternTally tally;
    tally.colorsStates.resize(data.Palette.size());
    for (int id = 0; id < std::ssize(data.Pixels); ++id) {
        const int right = data.Pixels[id];
        if (right == kNoColor)
            continue;
        ColorState& state = tally.colorsStates[right];
        // The first cell of a colour enters it in the order: cells 2, 0, 2 with three colours give
        // 2, 0, and the loop over the palette then adds the unused 1.
        if (state.PixelsToDraw++ == 0)
            tally.colorOrder.push_back(right);
        ++tally.pixelsToDraw;
        if (stitched[id] == right) {
            ++state.CurrentDrawn;
            ++tally.correctPixels;
        } else if (stitched[id] != kNoColor) {
            tally.wrongPixelsPositions.push_back(data.CellAt(id, stitched[id]));
        }
    }
    for (int color = 0; color < std::ssize(data.Palette); ++color) {
        if (tally.colorsStates[color].PixelsToDraw == 0)
            tally.colorOrder.push_back(color);
    }
    return tally;
}

} // namespace Tessaly::Stitch
