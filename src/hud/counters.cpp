#include "hud/counters.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "hud/gl_draw.h"
#include "hud/panel_math.h"
#include "hud/panel_resources.h"
#include "render/board_scene.h"
#include "render/glyph_table.h"

namespace morvik {

namespace {

// A counter: one unit is the panel's height; the figures end inside the box's right edge, so
// a growing count keeps its last digit in place. A panel stretched more in height than in
// width (the full screen) gets smaller figures, so all of them show.
void drawPanelText(GlSlaveWindow& panel, const std::string& text, double scale) {
    const double w = panel.rect.width, h = panel.rect.height;
    // A panel without height would make w / h below a division by zero.
    if (h <= 0) return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w / h, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3d(0, 0, 0);
    const TextPlacement at = rightAlignedText(w / h, stringInkEnd(text), scale);
    glTranslated(at.x, at.y, 0);
    glScaled(at.scale, at.scale, at.scale);
    panel.resources().font.DrawString(text);
}

void cellQuad() {
    glBegin(GL_QUADS);
    for (const QuadVertex& v : cellQuadVertices(1, 0)) {
        glTexCoord2d(v.s, v.t);
        glVertex2d(v.x, v.y);
    }
    glEnd();
}

void tint(const Colour& c) { glColor4d(c.red / 255.0, c.green / 255.0, c.blue / 255.0, 1.0); }

GLuint cellTexture(const PanelTextures& t, int value) {
    // A value without a picture gives 0, OpenGL's default texture, instead of an index outside the
    // vector.
    if (value < 0 || std::size_t(value) >= t.panelCellTextures.size()) return 0;
    return t.panelCellTextures[std::size_t(value)];
}

// A column one unit wide, centred, with room for n + 1 squares from the bottom.
void semaphoreProjection(const GlSlaveWindow& panel, int n) {
    const double w = panel.rect.width, h = panel.rect.height > 0 ? panel.rect.height : 1;
    // The margin on each side that keeps the squares square. For n = 3 in a 100 by 200 panel it is
    // (4 * 100 / 200 - 1) / 2 = 0.5: two units across 100 pixels and four up 200, 50 pixels each
    // way.
    const double x = ((n + 1) * w / h - 1) / 2;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-x, x + 1, 0, n + 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Picture 0 is the tile; GL_MODULATE multiplies it by the colour that tint() sets.
void beginTiles(const PanelTextures& t) {
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, cellTexture(t, 0));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void beginPictures() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // White leaves the pictures' own colours; otherwise the last tile's tint would multiply them.
    glColor4d(1, 1, 1, 1);
}

} // namespace

void GlMoves::Draw() {
    drawPanelText(*this, std::to_string(game().movesCount), 0.95);
}

void GlScore::Draw() { drawPanelText(*this, scoreText(game()), 0.9); }

void GlTime::Draw() {
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    drawPanelText(*this, clockText(game().secondsCount), 1.0);
}

void GlSemaforStart::Draw() {
    const GameState& g = game();
    const int n = static_cast<int>(g.boardSize);
    const PanelTextures& t = resources().textures;
    semaphoreProjection(*this, n);
    beginTiles(t);
    // ZEN lists every value from 1 to n + 1, whatever the progress, which fills the column
    // exactly.
    if (g.gameType == ZEN) {
        glPushMatrix();
        for (int v = 1; v <= n + 1; ++v) {
            tint(g.colourFor(v));
            cellQuad();
            glTranslated(0, 1, 0);
        }
        // Back to the bottom square, so each picture lands on its own tile.
        glPopMatrix();
        beginPictures();
        for (int v = 1; v <= n + 1; ++v) {
            glBindTexture(GL_TEXTURE_2D, cellTexture(t, v));
            cellQuad();
            glTranslated(0, 1, 0);
        }
        return;
    }
    if (!g.colourTable.empty()) tint(g.colourTable[0]);
    for (std::size_t i = 0; i < g.unmatchedValues.size(); ++i) {
        glLoadIdentity();
        glTranslated(0, double(i), 0);
        cellQuad();
    }
    beginPictures();
    for (std::size_t i = 0; i < g.unmatchedValues.size(); ++i) {
        glLoadIdentity();
        glTranslated(0, double(i), 0);
        glBindTexture(GL_TEXTURE_2D, cellTexture(t, g.unmatchedValues[i]));
        cellQuad();
    }
}

void GlSemaforEnd::Draw() {
    const GameState& g = game();
    const int n = static_cast<int>(g.boardSize);
    const PanelTextures& t = resources().textures;
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
    semaphoreProjection(*this, n);
    beginTiles(t);
    if (g.gameType == ZEN) {
        // The loops index both lists with i, so they stop at the shorter one.
        const std::size_t groups = std::min(g.colourGroups.size(), g.groupComplete.size());
        for (std::size_t i = 0; i < groups; ++i) {
            // An empty group has no front() and takes no square; the picture pass skips the same
            // ones.
            if (g.colourGroups[i].empty()) continue;
            const auto [r, c] = g.colourGroups[i].front();
            // The group's first cell stands for all of it: its target value gives the colour once
            // the group is complete, value 0 until then.
            tint(g.colourFor(g.groupComplete[i] ? g.targetBoard.cell(r, c) : 0));
            cellQuad();
            glTranslated(0, 1, 0);
        }
        beginPictures();
        glLoadIdentity();
        const Matrix centred = g.currentBoard.centredCopy();
        for (std::size_t i = 0; i < groups; ++i) {
            if (g.colourGroups[i].empty()) continue;
            const auto [r, c] = g.colourGroups[i].front();
            // The picture follows the board as it is now, so it can change while the group is
            // still incomplete.
            glBindTexture(GL_TEXTURE_2D, cellTexture(t, centred.cell(r, c)));
            cellQuad();
            glTranslated(0, 1, 0);
        }
        return;
    }
    for (const auto& [value, colour] : g.groupColours) {
        tint(colour);
        cellQuad();
        glTranslated(0, 1, 0);
    }
    beginPictures();
    glLoadIdentity();
    for (const auto& entry : g.groupColours) {
        glBindTexture(GL_TEXTURE_2D, cellTexture(t, entry.first));
        cellQuad();
        glTranslated(0, 1, 0);
    }
}

GlBar::GlBar(MasterWindow* owner, int mask) : GlSlaveWindow(owner, mask), level(standardFollower(0, game().clock().nowMs())) {}

bool GlBar::StepBar() { return stepBarLevel(level, barTarget(game()), game().clock().nowMs()); }

void GlBar::Draw() {
    // Stepped before drawing, so the frame shows the new level.
    StepBar();
    // With both matrices at identity the panel spans -1 to 1, and level.y is the bar's right edge:
    // -1 is empty, 0 half, 1 full.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor4d(1, 1, 1, 1);
    texturedQuad(resources().textures.barTexture, -1, -1, level.y, 1);
}

} // namespace morvik
