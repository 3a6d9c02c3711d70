/*
 * Turns colour indices into texels through a palette; the three looks differ only in the cells or
 * the palette given to Paint.
 */
#include "game/builder/ThumbnailPixels.h"

#include <algorithm>

namespace ThumbnailPixels {

namespace {

using Engine::Color32;

std::vector<Color32> Paint(std::span<const int> cells, std::span<const Color32> palette)
{
    std::vector<Color32> texels(cells.size());
    // Indices other than kNoColor must lie within the palette, which is read unchecked.
    std::ranges::transform(cells, texels.begin(),
                           [&](int colorId) { return colorId == kNoColor ? Color32() : palette[colorId]; });
    return texels;
}

Color32 Grey(Color32 color)
{
    // The weights add up to 0.5, so black becomes 128, white becomes 255, and the level always
    // fits a byte.
    const auto level =
        static_cast<std::uint8_t>(qRound(127.5 + 0.105 * color.r + 0.36 * color.g + 0.035 * color.b));
    return {level, level, level, 255};
}

} // namespace

std::vector<Color32> CalcPatternPixels(const PatternData& data)
{
    return Paint(data.Pixels, data.Palette);
}

std::vector<Color32> CalcProgress(const PatternData& data, std::span<const int> stitched)
{
    return Paint(stitched, data.Palette);
}

std::vector<Color32> CalcGreyPixels(const PatternData& data)
{
    std::vector<Color32> greys(data.Palette.size());
    std::ranges::transform(data.Palette, greys.begin(), Grey);
    return Paint(data.Pixels, greys);
}

} // namespace ThumbnailPixels
