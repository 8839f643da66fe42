#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <string>

namespace morvik {

// A rectangle of a layout file, in pixels, its corner measured from the area its key names.
struct LayoutRect {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const LayoutRect&) const = default;
};

// Key ("frame:", colon included) to rectangle. Reading a missing key inserts a zero
// rectangle, so an object whose key is missing sits at the origin with no size.
using LayoutTable = std::map<std::string, LayoutRect>;

// The usable screen area the main window is fitted to.
struct ScreenArea {
    std::int32_t width = 0, height = 0;
};

// Reads layout lines: "key: top left height width", "#" comments, missing numbers 0.
// The main window's keys are lower-cased.
LayoutTable readLayout(std::istream& in, bool mainWindow);

// Centres the main window's background on the screen; in full screen a background with a size
// covers the whole screen instead. The other rectangles keep their layout pixels: the window
// scales them all by one factor (see LayoutView). A background without a size is left unscaled.
void fitLayout(LayoutTable& table, ScreenArea screen, bool fullScreen);

// Reads a layout file; a missing or unreadable file, or one larger than any layout
// (kTextFileLimitBytes), gives an empty table. The main window's
// table is fitted to the screen.
LayoutTable loadLayout(const std::string& path, bool mainWindow, ScreenArea screen = {}, bool fullScreen = false);

} // namespace morvik
