#pragma once

#include <cstdint>

#include <wx/glcanvas.h>

#include "core/clock.h"  // steadyMicros

namespace morvik {

// The pixel format of the flat, double-buffered canvases (the board and the panels around it).
const wxGLAttributes& flatCanvasAttributes();

} // namespace morvik
