#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace morvik {

// Texture coordinates (t vertical, s horizontal) of the lower-left corner of a glyph cell of
// "font.png": an 8 x 8 grid, row 0 at the bottom of the picture.
using GlyphCoords = std::pair<double, double>;

// The glyph cell of `ch`, read from the font's fixed grid; a character without a glyph gets
// (0, 0), the cell of "i". Nothing is stored, so every caller on any thread sees the same answer.
GlyphCoords GlyphCell(char ch);

// One corner of a character quad: position in the string's units and texture coordinates.
struct GlyphVertex {
    double x, y, s, t;
};

// The quads DrawString emits for `text`, four vertices per character in string order. A
// string advances half a unit per character; each glyph keeps to the middle half of its cell.
std::vector<GlyphVertex> stringQuads(const std::string& text);

// How far the ink of `text` reaches right of the origin DrawString starts it at (which moves a
// quarter unit left first), at one unit high; 0 for no text.
double stringInkEnd(const std::string& text);

} // namespace morvik
