#include "render/keyboard_cursor.h"

#include <GL/gl.h>

namespace morvik {

namespace {

// A square frame from (x, y) to (x + side, y + side), `thickness` wide, inside that square.
void frameQuads(double x, double y, double side, double thickness) {
    const double x1 = x + side, y1 = y + side, t = thickness;
    const double strips[4][4] = {
        {x, y, x1, y + t}, {x, y1 - t, x1, y1}, {x, y + t, x + t, y1 - t}, {x1 - t, y + t, x1, y1 - t}};
    glBegin(GL_QUADS);
    for (const auto& s : strips) {
        glVertex2d(s[0], s[1]);
        glVertex2d(s[2], s[1]);
        glVertex2d(s[2], s[3]);
        glVertex2d(s[0], s[3]);
    }
    glEnd();
}

} // namespace

void drawKeyboardCursor(const KeyboardPlay& keyboard, const BoardScene& scene) {
    if (!keyboard.visible || scene.n < 1) return;
    const double span = scene.span;
    // Board row 0 is the top row; drawing units count from the bottom.
    const double x = keyboard.col() * span - 1, y = (scene.n - 1 - keyboard.row()) * span - 1;
    const double rim = span * 0.065;
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4d(0.08, 0.08, 0.12, 0.85);
    frameQuads(x, y, span, rim * 2.2);
    glColor4d(1.0, 0.92, 0.45, 1.0);
    frameQuads(x + rim * 0.6, y + rim * 0.6, span - rim * 1.2, rim);
    glColor4d(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);
}

} // namespace morvik
