#pragma once

#include <cstdint>

#include <wx/glcanvas.h>

namespace morvik {

// The pixel format of the flat, double-buffered canvases (the board and the panels around it).
const wxGLAttributes& flatCanvasAttributes();

// A monotonic time in microseconds, for pacing redraws.
std::int64_t steadyMicros();

} // namespace morvik
