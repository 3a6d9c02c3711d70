/*
 * Builds a pattern from its parts and checks them; the constructor itself checks nothing, so
 * IsConsistent() has to be asked separately.
 */
#include "game/records/PatternData.h"

#include <algorithm>

PatternData::PatternData(std::vector<int> pixels, std::vector<Engine::Color32> palette, int width, int height)
    : Palette(std::move(palette)), Width(width), Height(height), Pixels(std::move(pixels))
{
}

bool PatternData::Contains(QPoint cell) const
{
    return cell.x() >= 0 && cell.x() < Width && cell.y() >= 0 && cell.y() < Height;
}

bool PatternData::IsConsistent() const
{
    // The product is taken in 64 bits, since a damaged file's sizes could overflow an int.
    return Width > 0 && Height > 0 && std::ssize(Pixels) == qint64{Width} * Height &&
           std::ranges::all_of(
               Pixels, [this](int color) { return color >= kNoColor && color < std::ssize(Palette); });
}
