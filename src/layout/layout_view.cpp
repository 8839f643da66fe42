/*
 * Converts between a layout's own pixels and a window's, and sizes the window itself. fitView
 * derives the factor and offsets, toWindow and scaledOnly apply them to rectangles, and toLayout
 * takes a window point back for hit-testing. placeInArea uses shrinkToFit when no size is wanted,
 * and scaleLayout reuses toWindow with zero offsets.
 */
#include "layout/layout_view.h"

#include <algorithm>
#include <cmath>

namespace morvik {

namespace {

std::int32_t roundedInt32(double value) {
    // NaN is the one value unequal to itself; it and out-of-range values must be caught before the
    // cast, which could not represent them.
    if (!(value == value)) return 0;
    if (value >= double(INT32_MAX)) return INT32_MAX;
    if (value <= double(INT32_MIN)) return INT32_MIN;
    return static_cast<std::int32_t>(std::lround(value));
}

} // namespace

LayoutRect LayoutView::toWindow(const LayoutRect& r) const {
    const std::int32_t left = roundedInt32(offsetX + factor * r.x);
    const std::int32_t top = roundedInt32(offsetY + factor * r.y);
    // At factor 1.5, rectangles 0..3 and 3..6 become 0..5 and 5..9: widths 5 and 4, but no gap.
    // Adding in double keeps x + width from overflowing.
    const std::int32_t right = roundedInt32(offsetX + factor * (double(r.x) + r.width));
    const std::int32_t bottom = roundedInt32(offsetY + factor * (double(r.y) + r.height));
    return {left, top, roundedInt32(double(right) - left), roundedInt32(double(bottom) - top)};
}

LayoutRect LayoutView::scaledOnly(const LayoutRect& r) const {
    const std::int32_t left = roundedInt32(factor * r.x), top = roundedInt32(factor * r.y);
    return {left, top, roundedInt32(factor * (double(r.x) + r.width) - left),
            roundedInt32(factor * (double(r.y) + r.height) - top)};
}

void LayoutView::toLayout(int x, int y, int& layoutX, int& layoutY) const {
    const double f = factor > 0 ? factor : 1.0;
    // Floor, not truncation: with offset 10 and factor 2, window x 9 gives -1, outside the layout,
    // where truncation would give column 0.
    layoutX = roundedInt32(std::floor((x - offsetX) / f));
    layoutY = roundedInt32(std::floor((y - offsetY) / f));
}

LayoutView fitView(std::int32_t layoutWidth, std::int32_t layoutHeight, std::int32_t windowWidth,
                   std::int32_t windowHeight) {
    LayoutView view;
    view.layoutWidth = layoutWidth;
    view.layoutHeight = layoutHeight;
    // A layout without a size has nothing to scale: it stays at its natural size in the corner.
    if (layoutWidth <= 0 || layoutHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return view;
    // The tighter axis decides: 800 × 600 in 1000 × 900 gets 1.25, not 1.5, leaving 150 rows, so
    // offsetY is 75.
    view.factor = std::min(double(windowWidth) / layoutWidth, double(windowHeight) / layoutHeight);
    view.offsetX = roundedInt32((windowWidth - view.factor * layoutWidth) / 2);
    view.offsetY = roundedInt32((windowHeight - view.factor * layoutHeight) / 2);
    return view;
}

double shrinkToFit(std::int32_t width, std::int32_t height, std::int32_t availableWidth, std::int32_t availableHeight) {
    if (width <= 0 || height <= 0 || availableWidth <= 0 || availableHeight <= 0) return 1.0;
    return std::min({1.0, double(availableWidth) / width, double(availableHeight) / height});
}

LayoutRect placeInArea(std::int32_t naturalWidth, std::int32_t naturalHeight, std::int32_t areaWidth,
                       std::int32_t areaHeight, std::int32_t wantedWidth, std::int32_t wantedHeight) {
    std::int32_t width = naturalWidth, height = naturalHeight;
    if (wantedWidth > 0 && wantedHeight > 0) {
        // The area limit comes after the half-size minimum and so overrules it: natural 1000,
        // wanted 300, area 400 gives 500, then 400.
        width = std::max(wantedWidth, naturalWidth / 2);
        height = std::max(wantedHeight, naturalHeight / 2);
        if (areaWidth > 0) width = std::min(width, areaWidth);
        if (areaHeight > 0) height = std::min(height, areaHeight);
    } else {
        const double shrink = shrinkToFit(naturalWidth, naturalHeight, areaWidth, areaHeight);
        // Rounding down keeps the shrunk size from exceeding the area.
        width = roundedInt32(std::floor(naturalWidth * shrink));
        height = roundedInt32(std::floor(naturalHeight * shrink));
    }
    const auto centred = [](std::int32_t available, std::int32_t size) {
        // Widened to 64 bits so the subtraction cannot overflow; a window larger than its area
        // gets a negative corner.
        return static_cast<std::int32_t>((std::int64_t{available} - size) / 2);
    };
    return {centred(areaWidth, width), centred(areaHeight, height), width, height};
}

void scaleLayout(LayoutTable& table, double factor) {
    if (factor == 1.0) return;
    LayoutView view;
    view.factor = factor;
    // The table is overwritten, so repeated calls multiply their factors.
    for (auto& [key, rect] : table) rect = view.toWindow(rect);
}

} // namespace morvik
