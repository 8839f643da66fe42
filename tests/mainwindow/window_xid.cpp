// Kept apart from the tests: Xlib's macros (None, Bool, Status) clash with GoogleTest's names.
#include "window_xid.h"

#include <cstdio>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/window.h>

namespace morvik::mainwindow_test {

std::string xidOf(const wxWindow* window) {
    GdkWindow* gdk = window ? gtk_widget_get_window(window->GetHandle()) : nullptr;
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", gdk ? gdk_x11_window_get_xid(gdk) : 0ul);
    return text;
}

} // namespace morvik::mainwindow_test
