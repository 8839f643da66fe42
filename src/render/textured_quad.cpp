/*
 * Draws an axis-aligned rectangle in immediate mode, either in whatever state is current or after
 * setting up texture and alpha blending for it.
 */
#include "render/textured_quad.h"

namespace morvik {

void rectangleQuad(double x0, double y0, double x1, double y1, double s0, double t0, double s1, double t1) {
    glBegin(GL_QUADS);
    glTexCoord2d(s0, t0), glVertex2d(x0, y0);
    glTexCoord2d(s1, t0), glVertex2d(x1, y0);
    glTexCoord2d(s1, t1), glVertex2d(x1, y1);
    glTexCoord2d(s0, t1), glVertex2d(x0, y1);
    glEnd();
}

void texturedQuad(GLuint texture, double x0, double y0, double x1, double y1, double s0, double t0, double s1,
                  double t1) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The texture is multiplied by the colour current here; none of this state is restored
    // afterwards.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    rectangleQuad(x0, y0, x1, y1, s0, t0, s1, t1);
}

} // namespace morvik
