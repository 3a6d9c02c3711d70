#pragma once

#include "game/records/PatternData.h"

#include <deque>
#include <span>

namespace Tessaly::Stitch {

/// How far one colour of the open pattern is. A colour with no cells is done.
struct ColorState
{
    int PixelsToDraw = 0;
    int CurrentDrawn = 0;

    bool Done() const { return CurrentDrawn >= PixelsToDraw; }
};

/// What follows from a pattern and the work on it: counted once when a game starts, and kept up to date by
/// the rules from then on.
struct PatternTally
{
    /// Visits every cell; safe on a worker thread.
    static PatternTally Count(const PatternData& data, std::span<const int> stitched);

    /// By palette index.
    std::vector<ColorState> colorsStates;
    /// The palette indices in the order in which they first occur, the unused ones last.
    std::vector<int> colorOrder;
    /// The cells that hold a wrong colour, oldest first.
    std::deque<PixelData> wrongPixelsPositions;
    int pixelsToDraw = 0;
    int correctPixels = 0;
};

} // namespace Tessaly::Stitch
