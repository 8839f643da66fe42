#include "art/colours.h"

#include <stdexcept>

namespace art {

namespace {

// One palette for every board size: value v has the same colour (and symbol) wherever it
// appears, so a player who learned "gold star" on the small board finds it again on the large
// one. The small boards take the first, most distinct colours; the free cell is white.
constexpr std::array<std::array<int, 3>, 15> kPalette{{
    {255, 255, 255},  // free cell
    {208, 62, 52},    // red
    {236, 182, 36},   // gold
    {46, 106, 186},   // blue
    {62, 142, 64},    // green
    {132, 82, 172},   // violet
    {32, 158, 160},   // teal
    {234, 118, 32},   // orange
    {204, 62, 134},   // magenta
    {124, 88, 58},    // brown
    {112, 122, 142},  // slate
    {156, 200, 72},   // lime
    {112, 182, 232},  // sky
    {240, 156, 150},  // pink
    {44, 46, 72},     // night
}};

} // namespace

std::vector<std::array<int, 3>> cellColourBytes(int n) {
    for (int size : kBoardSizes)
        if (size == n) return {kPalette.begin(), kPalette.begin() + n + 2};
    throw std::invalid_argument("no colour table for board size " + std::to_string(n));
}

Rgb cellColour(int n, int value) {
    const auto table = cellColourBytes(n);
    const auto& c = table.at(size_t(value) % table.size());
    return Rgb::bytes(c[0], c[1], c[2]);
}

} // namespace art
