#include "hud/gl_draw.h"

#include <algorithm>

#include "hud/panel_resources.h"
#include "hud/slave_window.h"
#include "render/glyph_table.h"

namespace morvik {

void setViewport(const Viewport& v) { glViewport(v.x, v.y, v.width, v.height); }

Viewport currentViewport() {
    GLint v[4];
    glGetIntegerv(GL_VIEWPORT, v);
    return {v[0], v[1], v[2], v[3]};
}

namespace {

void drawLineIn(MasterWindow& master, const LayoutRect& rect, const std::string& text, bool figure) {
    // A zero height would make the aspect ratio below infinite.
    if (rect.width <= 0 || rect.height <= 0) return;
    const Viewport saved = currentViewport();
    setViewport(master.slaveViewport(rect));
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit is the line's height, so a 120 by 30 rectangle spans 4 units across and glyphs keep
    // their proportions.
    glOrtho(0, double(rect.width) / rect.height, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor4d(0, 0, 0, 1);
    if (figure) {
        const TextPlacement at = rightAlignedText(double(rect.width) / rect.height, stringInkEnd(text), 1.0);
        glTranslated(at.x, at.y, 0);
        glScaled(at.scale, at.scale, at.scale);
    }
    master.resources->font.DrawString(text);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    setViewport(saved);
}

} // namespace

void DrawTextIn(MasterWindow& master, const LayoutRect& rect, const std::string& text) { drawLineIn(master, rect, text, false); }

void DrawFigureIn(MasterWindow& master, const LayoutRect& rect, const std::string& text) { drawLineIn(master, rect, text, true); }

void DrawCentredTextIn(MasterWindow& master, const LayoutRect& rect, const std::string& text, double height,
                       double widthShare) {
    const double ink = stringInkEnd(text);  // in text heights
    if (ink <= 0) return;
    height = std::min(height, rect.width * widthShare / ink);
    if (height < 1) return;
    LayoutRect line;
    line.height = int(height);
    line.width = int(ink * height) + 1;
    line.x = rect.x + (rect.width - line.width) / 2;
    line.y = rect.y + (rect.height - line.height) / 2;
    DrawTextIn(master, line, text);
}

void GlSlaveWindow::DrawClipped() {
    if (!visible()) return;
    glMatrixMode(GL_PROJECTION);
    const Viewport saved = currentViewport();
    glPushMatrix();
    setViewport(master->slaveViewport(rect));
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    Draw();
    // This pops whichever stack is current, so Draw must return in modelview mode with its own
    // pushes balanced.
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    setViewport(saved);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

} // namespace morvik
