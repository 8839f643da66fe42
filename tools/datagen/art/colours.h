#pragma once

#include "art/paint.h"

#include <array>
#include <vector>

namespace art {

constexpr std::array<int, 5> kBoardSizes{3, 5, 7, 11, 13};

// The colour of every cell value for one board size (value 0, the free cell, first): the first
// n + 2 colours of one palette shared by all sizes, so a value looks the same at every size.
std::vector<std::array<int, 3>> cellColourBytes(int boardSize);
Rgb cellColour(int boardSize, int value);

} // namespace art
