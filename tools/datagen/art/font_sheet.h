#pragma once

#include <filesystem>

namespace art {

// "font.png": 64 glyphs in an 8 x 8 grid, read from the top row down, each glyph kept inside
// the middle half of its cell's width (the game overlaps neighbouring cells by half).
void writeFontSheet(const std::filesystem::path& file);

extern const char* const kFontGridRows[8];

} // namespace art
