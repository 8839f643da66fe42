#pragma once

#include <wx/glcanvas.h>

namespace morvik {

// Puts one rectangle of a double-buffered canvas' back buffer on screen without swapping the
// whole window, where the GL stack offers GLX_MESA_copy_sub_buffer. A frame that changed only a
// small square then costs only that square, in drawing and in the copy to the window.
class PartialPresenter {
public:
    // Looks the extension up on the canvas' display (once the canvas is realised and its context
    // is current).
    explicit PartialPresenter(const wxGLCanvas& canvas);

    bool available() const { return copySubBuffer != nullptr; }
    // Copies the rectangle (physical pixels, origin at the lower left, as glScissor counts) from
    // the back buffer to the window. False when the extension is missing: swap the whole frame.
    bool present(int x, int y, int width, int height) const;

private:
    // The extension's entry point, kept untyped here so that GLX's header stays out of ours.
    void* display = nullptr;
    unsigned long window = 0;
    void (*copySubBuffer)() = nullptr;
};

} // namespace morvik
