#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <wx/image.h>

#include "layout/layout.h"
#include "screens/logo_shapes.h"

namespace morvik {

// The animated logo of the start and exit screens: a textured sheet that turns and morphs
// through its five shapes on the game's clock, whatever the frame rate. It draws into its
// rectangle of the screen's canvas, in the canvas' GL context.
class GLDemoWin {
public:
    // Loads the picture (PNG, not flipped: the sheet samples it bottom-up) from `picturePath`.
    GLDemoWin(const LayoutRect& rect, const std::string& picturePath, int pictureSet);
    // The texture goes with the canvas' context.
    ~GLDemoWin() = default;
    GLDemoWin(const GLDemoWin&) = delete;
    GLDemoWin& operator=(const GLDemoWin&) = delete;

    // Sets the viewport to the rectangle (the canvas being canvasHeight pixels high), draws,
    // and restores the viewport and projection.
    // Draws the logo into its rectangle of a canvas canvasHeight of its pixels high; pixelScale
    // physical pixels make one of the canvas' pixels. nowMs: the game clock's milliseconds,
    // which move the morph on.
    void DrawClipped(int canvasHeight, std::int64_t nowMs, double pixelScale = 1.0);
    // The sheet with its own projection; nothing until the picture has loaded.
    void Draw(std::int64_t nowMs);

    LayoutRect rect;
    LogoMorph morph;
    bool textureReady = false;

private:
    LogoShapes shapes;
    wxImage picture;
    GLuint texture = 0;
    std::string pictureName;
    // When the morph last moved on (game clock milliseconds; none before the first frame).
    std::int64_t lastMorphMs = INT64_MIN;
    // The sheet as arrays: its points, moved every frame, their texture coordinates and the
    // strips' indices, built once.
    std::vector<float> positions, texCoords;
    std::vector<unsigned short> stripIndices;
};

} // namespace morvik
