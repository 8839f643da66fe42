/*
 * Copies a rectangle of the back buffer to the window through a GLX extension looked up at run
 * time. The constructor checks the extension list, then fetches the entry point; present calls it
 * later. A null copySubBuffer is the one sign that the extension cannot be used.
 */
#include "render/partial_present.h"

#include <cstring>

#include <wx/utils.h>

#include <GL/glx.h>

namespace morvik {

namespace {

using CopySubBufferMesa = void (*)(Display* display, GLXDrawable drawable, int x, int y, int width, int height);

// Whether the space-separated list names the extension (a whole name, not a prefix of another).
bool listsExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name)) {
        // The test for the list's start comes first, so at[-1] is not read before the string.
        const bool startsName = at == list || at[-1] == ' ';
        const bool endsName = at[length] == ' ' || at[length] == '\0';
        if (startsName && endsName) return true;
    }
    return false;
}

} // namespace

PartialPresenter::PartialPresenter(const wxGLCanvas& canvas) {
    Display* x11 = wxGetX11Display();
    window = canvas.GetXWindow();
    if (!x11 || window == 0) return;
    // glXGetProcAddressARB may return an address even for an unsupported function, so the list
    // decides first.
    if (!listsExtension(glXQueryExtensionsString(x11, DefaultScreen(x11)), "GLX_MESA_copy_sub_buffer")) return;
    const auto address = glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA"));
    if (!address) return;
    display = x11;
    copySubBuffer = address;
}

bool PartialPresenter::present(int x, int y, int width, int height) const {
    if (!copySubBuffer) return false;
    // An empty rectangle still counts as presented, so the caller needs no full swap.
    if (width > 0 && height > 0)
        reinterpret_cast<CopySubBufferMesa>(copySubBuffer)(static_cast<Display*>(display), window, x, y, width, height);
    return true;
}

} // namespace morvik
