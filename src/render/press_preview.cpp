#include "render/press_preview.h"

#include <GL/gl.h>

#include <cmath>

namespace morvik {

namespace {

// A triangle grown by `grow` on every side (the dark rim drawn under it).
void tick(const PreviewTick& t, double grow) {
    const double dx = t.baseX - t.tipX, dy = t.baseY - t.tipY;
    const double length = std::hypot(dx, dy);
    if (length <= 0) return;
    const double ux = dx / length, uy = dy / length;  // from the tip inwards
    const double px = -uy, py = ux;                   // across
    const double tipX = t.tipX - ux * grow, tipY = t.tipY - uy * grow;
    const double baseX = t.baseX + ux * grow, baseY = t.baseY + uy * grow;
    const double w = t.halfWidth + grow;
    glVertex2d(tipX, tipY);
    glVertex2d(baseX + px * w, baseY + py * w);
    glVertex2d(baseX - px * w, baseY - py * w);
}

// A square frame from (x, y) to (x + side, y + side), `thickness` wide, inside that square.
void frame(double x, double y, double side, double thickness) {
    const double x1 = x + side, y1 = y + side, t = thickness;
    const double strips[4][4] = {
        {x, y, x1, y + t}, {x, y1 - t, x1, y1}, {x, y + t, x + t, y1 - t}, {x1 - t, y + t, x1, y1 - t}};
    for (const auto& s : strips) {
        glVertex2d(s[0], s[1]);
        glVertex2d(s[2], s[1]);
        glVertex2d(s[2], s[3]);
        glVertex2d(s[0], s[3]);
    }
}

// A shear in a warning red, a slide in the light gold of the game's marks.
void previewColour(const PressPreviewShapes& shapes) {
    if (shapes.shear)
        glColor4d(0.93, 0.30, 0.22, 1);
    else
        glColor4d(1.0, 0.86, 0.42, 1);
}

void beginFlat() {
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void endFlat() {
    glColor4d(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);
}

} // namespace

void drawPressPreviewFrames(const BoardScene& scene, const PressPreviewShapes& shapes) {
    if (shapes.pathFrames.empty()) return;
    const double span = scene.span;
    beginFlat();
    glBegin(GL_QUADS);
    glColor4d(0.08, 0.06, 0.05, 0.8);
    for (const auto& [x, y] : shapes.pathFrames) frame(x, y, span, span * 0.12);
    previewColour(shapes);
    for (const auto& [x, y] : shapes.pathFrames) frame(x + span * 0.025, y + span * 0.025, span * 0.95, span * 0.07);
    glEnd();
    endFlat();
}

void drawPressPreviewTicks(const BoardScene& scene, const PressPreviewShapes& shapes) {
    if (shapes.ticks.empty()) return;
    beginFlat();
    glBegin(GL_TRIANGLES);
    glColor4d(0.08, 0.06, 0.05, 0.85);
    for (const PreviewTick& t : shapes.ticks) tick(t, scene.span * 0.025);
    previewColour(shapes);
    for (const PreviewTick& t : shapes.ticks) tick(t, 0);
    glEnd();
    endFlat();
}

} // namespace morvik
