#include "render/canvas_support.h"

namespace morvik {

const wxGLAttributes& flatCanvasAttributes() {
    static wxGLAttributes attributes = [] {
        wxGLAttributes a;
        a.PlatformDefaults().RGBA().DoubleBuffer().EndList();
        return a;
    }();
    return attributes;
}

} // namespace morvik
