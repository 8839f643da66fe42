// The hint panel: the map of the board around the hint and the plan bar.
#include "hud/info_panels.h"

#include "hud/gl_draw.h"
#include "hud/hint_map.h"
#include "hud/menu_state.h"
#include "hud/panel_math.h"
#include "hud/panel_resources.h"
#include "render/glyph_table.h"
#include "render/textured_quad.h"
#include "render/textures.h"

namespace morvik {

GlHint::GlHint(MasterWindow* owner, int mask) : GlSlaveWindow(owner, mask) {}

namespace {

// A square of the map with the bound picture; the cell pictures are stored transposed.
void mapSquare(const HintMapSquare& s) {
    glBegin(GL_QUADS);
    glTexCoord2d(1, -1), glVertex2d(s.x, s.y);
    glTexCoord2d(0, -1), glVertex2d(s.x, s.y + s.side);
    glTexCoord2d(0, 0), glVertex2d(s.x + s.side, s.y + s.side);
    glTexCoord2d(1, 0), glVertex2d(s.x + s.side, s.y);
    glEnd();
}

void tint(const GameState& game, int value, double alpha) {
    const Colour c = game.colourFor(value);
    glColor4d(c.red / 255.0, c.green / 255.0, c.blue / 255.0, alpha);
}

// The font's glyphs are dark ink on a clear ground. Drawn through their coverage only (the
// colour is the current colour, the texture gives the alpha), one glyph makes both the dark
// rim and the light letter; modulated, a light colour times dark ink stays dark.
void glyphsAsCoverage(bool on) {
    if (!on) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        return;
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_REPLACE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_ALPHA, GL_SRC_ALPHA);
}

// A letter over a map square, light with a dark rim so it reads on every cell colour and on the
// cross: the glyph drawn dark a little way off in eight directions, then light on top. The
// glyph's cell is larger than its ink, so it is drawn a little larger than the square.
void haloLetter(char letter, const HintMapSquare& s) {
    const auto [t, u] = GlyphCell(letter);
    const double grow = s.side * 0.2, rim = s.side * 0.06;
    const double x0 = s.x - grow, y0 = s.y - grow, x1 = s.x + s.side + grow, y1 = s.y + s.side + grow;
    glColor4d(0.08, 0.06, 0.05, 1);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                rectangleQuad(x0 + dx * rim, y0 + dy * rim, x1 + dx * rim, y1 + dy * rim, u, t, u + 0.125, t + 0.125);
    glColor4d(1, 0.97, 0.88, 1);
    rectangleQuad(x0, y0, x1, y1, u, t, u + 0.125, t + 0.125);
}

} // namespace

void GlHint::Draw() {
    GameState& g = game();
    const hint::HintMove move = hints().shownMove();
    if (!move.valid || menu().hover) return;
    const hint::Hint* h = hints().content();
    PanelTextures& t = resources().textures;
    glColor4d(1, 1, 1, 1);
    texturedQuad(pictureOnFirstUse(t, t.hintBackgroundTexture), 0, 0, 1, 1);

    const Viewport panel = currentViewport();
    if (g.boardSize == 0 || g.currentBoard.size() != g.boardSize) return;
    const HintMap map = hintMap(g, *h, move);
    auto cellTexture = [&](int v) {
        return v >= 0 && std::size_t(v) < t.panelCellTextures.size() ? t.panelCellTextures[std::size_t(v)] : 0u;
    };

    setViewport(areaViewport(panel, master->physicalArea(matrixArea)));
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Layer by layer, each picture bound once: the empty squares, the tints, the free cell, the
    // pictures, the covers, the cross, the letters.
    glBindTexture(GL_TEXTURE_2D, cellTexture(0));
    glColor4d(1, 1, 1, 0.5);
    for (const HintMapSquare& s : map.squares) mapSquare(s);
    for (const HintMapSquare& s : map.squares)
        if (s.tint >= 0) {
            tint(g, s.tint, s.tintAlpha);
            mapSquare(s);
        }
    glBindTexture(GL_TEXTURE_2D, t.yinYangTexture);
    glColor4d(1, 1, 1, 128 / 255.0);
    for (const HintMapSquare& s : map.squares)
        if (s.freeCell) mapSquare(s);
    glColor4d(1, 1, 1, 1);
    for (const HintMapSquare& s : map.squares)
        if (s.picture > 0) {
            glBindTexture(GL_TEXTURE_2D, cellTexture(s.picture));
            mapSquare(s);
        }
    glBindTexture(GL_TEXTURE_2D, t.panelHiddenTexture);
    for (const HintMapSquare& s : map.squares)
        if (s.covered) {
            tint(g, s.coverTint, 1);
            mapSquare(s);
        }
    glColor4d(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, t.panelCrossTexture);
    for (const HintMapSquare& s : map.squares)
        if (s.cross) mapSquare(s);
    BitmapFont& font = resources().font;
    if (!font.loaded) font.LoadFont();
    glBindTexture(GL_TEXTURE_2D, font.glyphTexture);
    glyphsAsCoverage(true);
    for (const HintMapSquare& s : map.squares)
        if (s.letter) haloLetter(s.letter, s);
    glyphsAsCoverage(false);
    glColor4d(1, 1, 1, 1);
    setViewport(panel);

    const Viewport monitor = areaViewport(panel, master->physicalArea(monitorArea));
    setViewport(monitor);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    const double barLength = double(monitorArea.width + 1) / double(monitorArea.height + 1);
    glOrtho(0, barLength, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // A long plan shrinks its steps so every one of them fits the bar.
    if (h->planLength > barLength) {
        const double step = barLength / h->planLength;
        glTranslated(0, (1 - step) / 2, 0);
        glScaled(step, step, 1);
    }
    for (int i = 0; i < h->planLength; ++i) {
        texturedQuad(t.hintStepTextures[i < h->advanced ? 1 : 0], 0, 0, 1, 1);
        glTranslated(1, 0, 0);
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    setViewport(panel);
}

} // namespace morvik
