#pragma once

#include <cstdint>

#include "layout/layout.h"

namespace morvik {

// How a layout's natural area (its own pixels, as the layout files give them) shows in a window
// of another size: one factor for both axes, so circles stay round, and centred, the spare
// bands left to the background's paper colour.
struct LayoutView {
    double factor = 1.0;
    // Where the layout's corner lies in the window, in window pixels.
    std::int32_t offsetX = 0, offsetY = 0;
    // The layout's natural size.
    std::int32_t layoutWidth = 0, layoutHeight = 0;

    // A layout rectangle in window pixels. Edges are rounded, not sizes, so rectangles that
    // touch in the layout still touch.
    LayoutRect toWindow(const LayoutRect& rect) const;
    // Only the size and the corner scaled, no offset: for rectangles measured from a panel.
    LayoutRect scaledOnly(const LayoutRect& rect) const;
    // The whole layout area in window pixels.
    LayoutRect area() const { return toWindow({0, 0, layoutWidth, layoutHeight}); }
    // A window point in layout pixels (rounded down).
    void toLayout(int x, int y, int& layoutX, int& layoutY) const;
};

// The view of a layout of the given natural size in a window of the given size.
LayoutView fitView(std::int32_t layoutWidth, std::int32_t layoutHeight, std::int32_t windowWidth,
                   std::int32_t windowHeight);

// The factor (at most 1) that shrinks a width × height area into the available one; 1 when it
// fits already or when either is empty.
double shrinkToFit(std::int32_t width, std::int32_t height, std::int32_t availableWidth, std::int32_t availableHeight);

// Where a window whose layout is naturalWidth × naturalHeight goes in a work area of
// areaWidth × areaHeight: at the wanted size (0 for the natural one), never larger than the
// area nor smaller than half the natural size, and shrunk by one factor to fit when the natural
// size is too large; centred. The corner is measured from the area's corner.
LayoutRect placeInArea(std::int32_t naturalWidth, std::int32_t naturalHeight, std::int32_t areaWidth,
                       std::int32_t areaHeight, std::int32_t wantedWidth = 0, std::int32_t wantedHeight = 0);

// Every rectangle of a table scaled by one factor (for windows whose rectangles all count from
// the window's corner: the start and exit screens).
void scaleLayout(LayoutTable& table, double factor);

} // namespace morvik
