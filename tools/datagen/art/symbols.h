#pragma once

#include "art/paint.h"

namespace art {

// One symbol per cell value, so a board reads without telling colours apart: circle,
// triangle, square, diamond, star, plus, ring, hexagon, crescent, chevron, cross, two bars,
// three dots, heart (value v shows symbol v - 1).
constexpr int kSymbolCount = 14;
const char* symbolName(int index);

// Fills the symbol centred on (cx, cy), fitting a circle of the given radius.
void drawSymbol(cairo_t* cr, int index, double cx, double cy, double radius, const Rgb& colour);

} // namespace art
