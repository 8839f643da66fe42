/*
 * Draws the start and exit screens' buttons and name line with fixed-function OpenGL, from quads
 * computed once at construction, so a new canvas size needs them computed again.
 */
#include "screens/screen_button.h"

#include "render/textured_quad.h"

namespace morvik {

ScreenButton::ScreenButton(int buttonId, const LayoutRect& placed, int canvasWidth, int canvasHeight)
    : id(buttonId), rect(placed), quad(screenQuad(placed, canvasWidth, canvasHeight)) {}

void ScreenButton::Draw(double opacity) const {
    const GLuint texture = hover.over ? highlightTexture : normalTexture;
    // There is no fallback to the other texture: a hovered button without a highlight disappears.
    if (texture == 0) return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Modulating multiplies texture by colour: white keeps the hues, and opacity 0.5 halves the
    // alpha.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor4d(1, 1, 1, opacity);
    rectangleQuad(quad.left, quad.bottom, quad.right, quad.top);
    glDisable(GL_BLEND);
}

NameLabel::NameLabel(const LayoutRect& rect, int canvasWidth, int canvasHeight, const GameState& game)
    : quad(screenQuad(rect, canvasWidth, canvasHeight)), font(game) {}

void NameLabel::Draw(const std::string& text) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslated(quad.left, quad.bottom, 0);
    const double scale = quad.top - quad.bottom;
    // Height scales both axes, so the rectangle's width never squeezes the text.
    glScaled(scale, scale, 1);
    glColor3d(0, 0, 0);
    font.DrawString(text);
    glPopMatrix();
    glDisable(GL_BLEND);
}

} // namespace morvik
