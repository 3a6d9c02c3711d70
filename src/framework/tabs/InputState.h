#pragma once

#include <cstdint>

/// What the finger on a scroller is doing.
enum class InputState : std::int32_t { None, Hold, LongHold, MoveHorizontal, MoveVertical };
