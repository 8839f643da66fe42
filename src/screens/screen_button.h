#pragma once

#include <memory>
#include <string>

#include <GL/gl.h>

#include "render/bitmap_font.h"
#include "layout/layout.h"
#include "screens/start_screen_rules.h"

namespace morvik {

// A texture button of the start and exit screen: drawn over its corners of the canvas' unit
// square, with its highlighted texture while the pointer is over it.
struct ScreenButton {
    ScreenButton(int id, const LayoutRect& rect, int canvasWidth, int canvasHeight);

    // With blending, at the given opacity; nothing when the texture to show is 0.
    void Draw(double opacity = 1) const;

    int id;
    LayoutRect rect;
    ScreenQuad quad;
    HoverTracker hover;
    GLuint normalTexture = 0;
    GLuint highlightTexture = 0;
};

// The player's name line: black bitmap-font text from the line's bottom-left corner, scaled
// by the line's height.
struct NameLabel {
    NameLabel(const LayoutRect& rect, int canvasWidth, int canvasHeight, const GameState& game);
    void Draw(const std::string& text);

    ScreenQuad quad;
    BitmapFont font;
};

} // namespace morvik
