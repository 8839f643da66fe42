#pragma once

#include <cstdint>
#include <istream>
#include <vector>

namespace morvik {

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;
    bool operator==(const Colour&) const = default;
};

// Colours of a "boje.dat" text: triples of decimal numbers, "#" starts a comment, a triple
// never runs across a line end, and only the low 8 bits of each number count.
std::vector<Colour> readColourFile(std::istream& in);

// The colours used when a size's colour file is missing or too short: entry 0 is the free
// cell, entries 1 ... n+1 the lines. Empty for a size without a table.
std::vector<Colour> builtInColours(std::uint32_t boardSize);

} // namespace morvik
