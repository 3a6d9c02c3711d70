#pragma once

#include "game/records/PatternData.h"

#include <span>

/// The three looks of a thumbnail, one texel to a cell. Safe on a worker thread.
namespace ThumbnailPixels {

/// The finished picture.
std::vector<Engine::Color32> CalcPatternPixels(const PatternData& data);
/// What the player has stitched, right or wrong.
std::vector<Engine::Color32> CalcProgress(const PatternData& data, std::span<const int> stitched);
/// The picture in light greys.
std::vector<Engine::Color32> CalcGreyPixels(const PatternData& data);

} // namespace ThumbnailPixels
