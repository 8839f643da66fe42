#pragma once

// The game's pieces as drawn everywhere: on the board pictures, in the help diagrams, on the
// logo and on the badges, so a cell looks the same wherever the player meets it.

#include "art/paint.h"

namespace art {

// A coloured cell with its symbol, filling the square (x, y, side) with a small margin.
void drawCell(cairo_t* cr, double x, double y, double side, const Rgb& colour, int symbolIndex);
// The free cell: a yin-yang in ink and paper.
void drawYinYang(cairo_t* cr, double cx, double cy, double radius);
// The light tile the board tints with each target colour.
void drawTile(cairo_t* cr, double x, double y, double side, const Rgb& tint = {1, 1, 1});
// Ink or white, whichever reads better on the colour.
Rgb symbolInk(const Rgb& on);
// The small padlock of the FIXED free cell.
void drawLock(cairo_t* cr, double cx, double cy, double size);
// A light bulb (the hint).
void drawBulb(cairo_t* cr, double cx, double cy, double size, const Rgb& colour);
// The game-type glyphs: B, F, H, Z or T as a bold letter in a circle.
void drawTypeGlyph(cairo_t* cr, char type, double cx, double cy, double radius, const Rgb& ring, const Rgb& letter);

} // namespace art
