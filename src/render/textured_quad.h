#pragma once

#include <GL/gl.h>

namespace morvik {

// The one way a picture is put on a rectangle: the corners (x0, y0), (x1, y0), (x1, y1), (x0, y1)
// in that order, with texture coordinates (s0, t0)-(s1, t1) at them likewise, in the current
// texture, colour and blending. The first and third corners share the diagonal whatever the
// corners' order on screen, so every caller keeps its pixels.
void rectangleQuad(double x0, double y0, double x1, double y1, double s0 = 0, double t0 = 0, double s1 = 1,
                   double t1 = 1);

// The same rectangle with `texture` bound, blended by its alpha and tinted by the current colour.
void texturedQuad(GLuint texture, double x0, double y0, double x1, double y1, double s0 = 0, double t0 = 0,
                  double s1 = 1, double t1 = 1);

} // namespace morvik
