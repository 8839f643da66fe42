/*
 * Reduces two environment values to one display choice, and that choice to the line to print,
 * where empty text means the game can draw.
 */
#include "app/display_choice.h"

namespace morvik {

namespace {

// The pointer is tested before it is read, so null and "" both count as unset.
bool isSet(const char* value) { return value && *value; }

} // namespace

DisplayChoice chooseDisplay(const char* display, const char* waylandDisplay) {
    if (isSet(display)) return isSet(waylandDisplay) ? DisplayChoice::XWayland : DisplayChoice::X11;
    return isSet(waylandDisplay) ? DisplayChoice::WaylandOnly : DisplayChoice::None;
}

std::string displayProblem(DisplayChoice choice) {
    switch (choice) {
    case DisplayChoice::WaylandOnly:
        return "morvik: this Wayland desktop offers no X display (XWayland); the game draws through X11: "
               "enable XWayland or start it with xvfb-run";
    case DisplayChoice::None: return "morvik: no display found; set DISPLAY or start it with xvfb-run";
    case DisplayChoice::X11:
    case DisplayChoice::XWayland: break;
    }
    return {};
}

} // namespace morvik
