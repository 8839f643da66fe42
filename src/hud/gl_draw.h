#pragma once

#include <string>

#include <GL/gl.h>

#include "hud/panel_math.h"
#include "layout/layout.h"

namespace morvik {

class MasterWindow;

// A textured quad over (x0, y0)-(x1, y1) with texture coordinates (s0, t0)-(s1, t1), in the
// current colour.
void texturedQuad(GLuint texture, double x0, double y0, double x1, double y1, double s0 = 0, double t0 = 0,
                  double s1 = 1, double t1 = 1);

// Draws one line of black text into a rectangle of the master's canvas.
void DrawTextIn(MasterWindow& master, const LayoutRect& rect, const std::string& text);

void setViewport(const Viewport& v);
Viewport currentViewport();

} // namespace morvik
