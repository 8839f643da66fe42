#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/follower.h"
#include "layout/layout.h"
#include "layout/layout_view.h"

namespace morvik {

class GameState;

// An OpenGL viewport: lower-left corner (bottom-up) and size.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Viewport&) const = default;
};

// The viewport of a canvas rectangle (top-left origin) on a canvas `canvasHeight` high, shifted
// one pixel up as every panel of the canvas is.
Viewport flippedViewport(const LayoutRect& rect, int canvasHeight);

// The physical viewport of a layout rectangle of the canvas (top-left origin): placed by the
// view, turned bottom-up on a canvas windowHeight of its pixels high (shifted one pixel up as
// above), then counted in physical pixels. At factor 1 and scale 1 it is flippedViewport.
Viewport physicalViewport(const LayoutRect& rect, const LayoutView& view, int windowHeight, double pixelScale);

// The viewport of `area` (relative to its panel) inside the panel's own viewport.
Viewport areaViewport(const Viewport& panel, const LayoutRect& area);

// `rect` moved by the parent's corner.
LayoutRect offsetBy(const LayoutRect& rect, const LayoutRect& parent);

// Menu strip i (0..3, top to bottom) of the "menu:" rectangle: a quarter of its height each.
LayoutRect menuStrip(const LayoutRect& menu, int i);
// The band of the menu picture strip i shows: (bottom, top) in texture heights.
std::pair<float, float> menuStripBand(int i);

// A setup switch's whole row, its box and its label, from the box (relative to its panel) and the
// panel: the same margin on both sides of the panel, a little taller than the box. The row is
// what a click switches and what the pointer lights.
LayoutRect setupRow(const LayoutRect& boxInPanel, const LayoutRect& panel);

// The help panel's previous- and next-page buttons: the first and the last fifth of "stat:".
std::pair<LayoutRect, LayoutRect> pageButtons(const LayoutRect& stat);

// Where a line of figures goes in a box `boxAspect` panel heights wide, one unit high: ending a
// margin short of the right edge, centred in height, at most `maxHeight` high and smaller when
// it would not fit. `textWidth` is the text's width at one unit high.
// The room kept clear above, below and to the right of the figures, in box heights: they sit
// inside the box's frame, not on it.
constexpr double kFigureMargin = 0.12;
struct TextPlacement {
    double x = 0, y = 0, scale = 0;
};
TextPlacement rightAlignedText(double boxAspect, double textWidth, double maxHeight);

// The time panel's text: hours, minutes and seconds, each at least two digits.
std::string clockText(std::uint32_t seconds);
// The points panel's text: the weighted points of the lines finished so far, counted as the
// win card's "Basic points" counts them.
std::string scoreText(const GameState& game);

// Where the progress bar's right edge is heading, -1 (nothing done) .. 1 (solved).
double barTarget(const GameState& game);
// Moves the bar's level toward `target` over the time since its last step; true once it is
// within 0.005 of it.
bool stepBarLevel(Follower& level, double target, std::int64_t nowMs);


} // namespace morvik
