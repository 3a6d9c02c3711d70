#pragma once

#include "game/records/PatternData.h"

#include <QSize>

#include <optional>
#include <span>

/// Reduces the cells of a picture to a few colours. Safe on a worker thread.
namespace Quantizer {

/// The pattern in at most that many colours, or nothing when it cannot be made. Only opaque colours enter
/// the palette, which may so be empty, and the cells of any other get index 0.
std::optional<PatternData> Quantize(std::span<const Engine::Color32> cells, QSize size, int maxColors);

/// Keeps the library from starting threads for the caller's work. They wait for one another by spinning,
/// which on a busy machine costs many times what a pattern is worth. Quantize does this by itself.
void StayOnThisThread();

} // namespace Quantizer
