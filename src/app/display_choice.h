#pragma once

#include <string>

namespace morvik {

// Which windowing system the game opens its windows on. Its canvases draw through GLX, which
// exists only on X11: on a Wayland desktop the game goes through the desktop's X server
// (XWayland) when it offers one.
enum class DisplayChoice {
    X11,         // an X display, no Wayland: as it is
    XWayland,    // a Wayland desktop with an X display beside it: the toolkit is told to use X11
    WaylandOnly, // a Wayland desktop without an X display: the game cannot draw
    None,        // no display at all
};

// The choice for the values of DISPLAY and WAYLAND_DISPLAY (null or empty when unset).
DisplayChoice chooseDisplay(const char* display, const char* waylandDisplay);

// The one line the program prints before it stops for a choice it cannot draw on; empty for
// the others.
std::string displayProblem(DisplayChoice choice);

} // namespace morvik
