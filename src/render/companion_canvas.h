#pragma once

#include <cstdint>

class wxGLContext;

namespace morvik {

// A canvas of the same window that draws on the board canvas' timer, so one timer paces both
// and the board's frame and its companion's come in a fixed order. The board canvas calls it;
// the window pairs the two once, when it makes them.
class CompanionCanvas {
public:
    virtual ~CompanionCanvas() = default;
    // When it next wants a frame, in milliseconds of the game's clock (INT64_MAX for never).
    virtual std::int64_t nextFrameAtMs() = 0;
    // Draws its frame (the board's timer calls it once that time has come).
    virtual void drawFrame() = 0;
    // Its context once made; the board canvas shares textures with it.
    virtual wxGLContext* glContext() const = 0;
};

// What the board canvas needs of the window hosting it: the pictures its textures are made
// from. The window reads them (it knows which set its scale wants) and may let them go once
// they are uploaded.
class BoardPictureSource {
public:
    virtual ~BoardPictureSource() = default;
    // Reads the current size's pictures; runs before the board textures are built.
    virtual void readPictures() = 0;
    // The board textures are built from them.
    virtual void texturesBuilt() {}
};

} // namespace morvik
