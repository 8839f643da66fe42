#pragma once

#include <cairo.h>

#include <array>

namespace datagen {

// The intro's picture at a moment: coloured cells drop into a 5 x 5 board (0-1.5 s), the
// board rolls into a tube and bends into a torus (1.5-3 s), and the spinning torus fades
// into the welcome picture (3-4 s).
class IntroScene {
public:
    static constexpr int kSide = 512;
    static constexpr int kFramesPerSecond = 25;
    static constexpr int kFrameCount = 100;

    // welcome is drawn over the last second, scaled to the frame; the scene does not own it.
    explicit IntroScene(cairo_surface_t* welcome);
    ~IntroScene();
    IntroScene(const IntroScene&) = delete;
    IntroScene& operator=(const IntroScene&) = delete;

    // Paints frame index (0 ... kFrameCount - 1) over the whole kSide x kSide target. The
    // last frame is the welcome picture alone.
    void paint(cairo_t* cr, int frame) const;

private:
    void paintBoard(cairo_t* cr, double seconds) const;
    cairo_surface_t* welcome_;
    // The pictures of the board's cells as the game draws them, by value (0 the free cell).
    std::array<cairo_surface_t*, 7> cells_{};
};

} // namespace datagen
