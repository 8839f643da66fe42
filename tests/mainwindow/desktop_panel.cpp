// A desktop panel as a window manager sees one: a dock window along the top of the screen that
// reserves its height through _NET_WM_STRUT_PARTIAL (and the older _NET_WM_STRUT), as a
// desktop's task bar does. It stays until it is ended.
//
//   desktop_panel HEIGHT
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int height = argc > 1 ? std::atoi(argv[1]) : 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display || height <= 0) {
        std::fprintf(stderr, "desktop_panel HEIGHT (with a display)\n");
        return 2;
    }
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = 0x303840;
    const Window panel = XCreateWindow(display, RootWindow(display, screen), 0, 0, unsigned(width), unsigned(height), 0,
                                       CopyFromParent, InputOutput, CopyFromParent, CWBackPixel, &attributes);
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, panel, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each: the top strut spans the width.
    const long partial[12] = {0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0};
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(partial), 12);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(partial), 4);
    XStoreName(display, panel, "desktop panel");
    XSizeHints place{};
    place.flags = PPosition | PSize;
    place.width = width;
    place.height = height;
    XSetWMNormalHints(display, panel, &place);
    XMapWindow(display, panel);
    XFlush(display);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
