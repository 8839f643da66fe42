#pragma once

#include <string>

#include <GL/gl.h>


namespace morvik {

class GameState;

// The game's text: strings drawn from the glyphs of "font.png" in the context of the window that
// owns the font, one textured quad per character.
class BitmapFont {
public:
    explicit BitmapFont(const GameState& game);

    // Draws `text` one unit high from the origin with the caller's colour and matrices; leaves
    // the matrix moved by a quarter unit to the left (callers push and pop around it).
    bool DrawString(const std::string& text);
    // Reads "font.png" from the common folder into `glyphTexture`; a picture that does not load
    // is reported the first time only, and read again at the next string.
    bool LoadFont();

    bool loaded = false;
    GLuint glyphTexture = 0;
    // The picture set the glyphs are read from (pictureSetFor the owning canvas' scale). The
    // glyph grid is counted in fractions of the picture, so both sets share one metric.
    int pictureSet = 1;

private:
    const GameState& game;
    // Whether the player has been told that "font.png" does not load.
    bool problemTold = false;
};

} // namespace morvik
