/*
 * Creates empty work on a pattern and checks loaded work, first by itself and then against its
 * pattern.
 */
#include "game/records/ProgressData.h"

#include <algorithm>

ProgressData::ProgressData(int width, int height)
    : pixels(static_cast<std::size_t>(width) * height, kNoColor), Width(width), Height(height)
{
}

bool ProgressData::IsConsistent() const
{
    return Width > 0 && Height > 0 && std::ssize(pixels) == qint64{Width} * Height &&
           std::ranges::all_of(pixels, [](int color) { return color >= kNoColor; });
}

bool ProgressData::Fits(const PatternData& data) const
{
    // IsConsistent() must come before max, which needs at least one cell.
    return Width == data.Width && Height == data.Height && IsConsistent() &&
           std::ranges::max(pixels) < std::ssize(data.Palette);
}
