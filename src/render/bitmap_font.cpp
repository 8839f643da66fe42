#include "render/bitmap_font.h"

#include "core/game_state.h"
#include "render/glyph_table.h"
#include "render/picture_store.h"
#include "render/pictures_ahead.h"
#include "render/textures.h"

namespace morvik {

BitmapFont::BitmapFont(const GameState& state) : game(state) {}

bool BitmapFont::LoadFont() {
    wxImage image;
    if (!loadPicture(game.dataPath(true) + "font.png", image, pictureSet)) {
        // Every string drawn tries again, many a frame: the player is told once.
        if (!problemTold) reportPictureProblem("font.png");
        problemTold = true;
        return false;
    }
    // Texture coordinate t = 0 is the bottom of the picture.
    flipTopToBottom(image);
    // A failed load keeps its name for the next try instead of making a new one each time.
    if (glyphTexture == 0) glGenTextures(1, &glyphTexture);
    const TextureFormat format = isGreyPicture(image) ? TextureFormat::GreyAlpha : TextureFormat::RGBA;
    if (!UploadTexture(image, glyphTexture, format)) return false;
    loaded = true;
    return true;
}

bool BitmapFont::DrawString(const std::string& text) {
    if (!loaded) LoadFont();
    glTranslated(-0.25, 0, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBegin(GL_QUADS);
    for (const GlyphVertex& v : stringQuads(text)) {
        glTexCoord2d(v.s, v.t);
        glVertex2d(v.x, v.y);
    }
    glEnd();
    return true;
}

} // namespace morvik
