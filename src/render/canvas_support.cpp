#include "render/canvas_support.h"

#include <chrono>

namespace morvik {

const wxGLAttributes& flatCanvasAttributes() {
    static wxGLAttributes attributes = [] {
        wxGLAttributes a;
        a.PlatformDefaults().RGBA().DoubleBuffer().EndList();
        return a;
    }();
    return attributes;
}

std::int64_t steadyMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace morvik
