/*
 * Helpers between wxWidgets windows and the physical pixels and X11 windows beneath them. Sizes
 * are converted with a content scale that falls back to 1, so it is always positive. The last
 * three functions handle a canvas that is not shown: realising it, shrinking its X window, and
 * restoring the size.
 */
#include "render/canvas_support.h"

#include <cmath>

#include <dlfcn.h>

#include <X11/Xlib.h>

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

// Rounds to the nearest pixel, halves away from zero: 101 at scale 1.5 is 152.
int toPhysical(double length, double scale) { return static_cast<int>(std::lround(length * scale)); }

wxSize physicalClientSize(const wxWindow* window) {
    if (!window) return {0, 0};
    const wxSize size = window->GetClientSize();
    const double scale = pixelScale(window);
    return {toPhysical(size.x, scale), toPhysical(size.y, scale)};
}

// A null window, or one on no display, gets the first display's area.
wxRect workAreaOf(const wxWindow* window) {
    const int index = window ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    return wxDisplay(index == wxNOT_FOUND ? 0u : unsigned(index)).GetClientArea();
}

bool realiseHidden(wxWindow& canvas) {
    if (!wxGetX11Display()) return false;
    // The toolkit's own call; the program links the toolkit only through wxWidgets, whose
    // libraries have it loaded.
    using Realize = void (*)(GtkWidget*);
    // Looked up once; a failed lookup is kept too, and each later call then returns false.
    static const auto realize = reinterpret_cast<Realize>(dlsym(RTLD_DEFAULT, "gtk_widget_realize"));
    if (!realize || !canvas.m_wxwindow) return false;
    realize(canvas.m_wxwindow);
    return canvas.GTKGetDrawingWindow() != nullptr;
}

// X11 refuses a window size of zero, so 1 by 1 is the least. Call restoreDrawable before the
// canvas is drawn at full size again.
void shrinkHiddenDrawable(wxGLCanvas& canvas) {
    Display* display = wxGetX11Display();
    if (display && canvas.GetXWindow()) XResizeWindow(display, canvas.GetXWindow(), 1, 1);
}

void restoreDrawable(wxGLCanvas& canvas) {
    Display* display = wxGetX11Display();
    const wxSize size = physicalClientSize(&canvas);
    // The toolkit still takes the drawable to be the canvas' size: it would not resize it.
    if (display && canvas.GetXWindow() && size.x > 0 && size.y > 0)
        XResizeWindow(display, canvas.GetXWindow(), unsigned(size.x), unsigned(size.y));
}

} // namespace morvik
