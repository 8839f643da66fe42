#include "render/canvas_support.h"

#include <cmath>

#include <wx/display.h>

namespace morvik {

const wxGLAttributes& flatCanvasAttributes() {
    static wxGLAttributes attributes = [] {
        wxGLAttributes a;
        a.PlatformDefaults().RGBA().DoubleBuffer().EndList();
        return a;
    }();
    return attributes;
}

double pixelScale(const wxWindow* window) {
    const double scale = window ? window->GetContentScaleFactor() : 1.0;
    return scale > 0 ? scale : 1.0;
}

double desktopScale() {
    const double scale = wxDisplay(0u).GetScaleFactor();
    return scale > 0 ? scale : 1.0;
}

int toPhysical(double length, double scale) { return static_cast<int>(std::lround(length * scale)); }

wxSize physicalClientSize(const wxWindow* window) {
    if (!window) return {0, 0};
    const wxSize size = window->GetClientSize();
    const double scale = pixelScale(window);
    return {toPhysical(size.x, scale), toPhysical(size.y, scale)};
}

wxRect workAreaOf(const wxWindow* window) {
    const int index = window ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    return wxDisplay(index == wxNOT_FOUND ? 0u : unsigned(index)).GetClientArea();
}

} // namespace morvik
