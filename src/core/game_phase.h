#pragma once

#include <cstdint>

namespace morvik {

// The input phase of the board (set by the board input, read by the board canvas).
enum GamePhase : std::int32_t { DragBlocked = 0, Idle = 1, LineDrag = 2, BoardDrag = 3, PathMove = 5, Swap = 6 };

} // namespace morvik
