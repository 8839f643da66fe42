#pragma once

#include "art/paint.h"

#include <array>
#include <vector>

namespace art {

constexpr std::array<int, 5> kBoardSizes{3, 5, 7, 11, 13};

// The colour of every cell value for one board size (value 0, the free cell, first): the
// game's own built-in table, so the file and the fallback show the same board.
std::vector<std::array<int, 3>> cellColourBytes(int boardSize);
Rgb cellColour(int boardSize, int value);

} // namespace art
