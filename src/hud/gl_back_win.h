#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include <wx/glcanvas.h>

#include "core/follower.h"
#include "hud/buttons.h"
#include "hud/panel_resources.h"
#include "hud/slave_window.h"
#include "render/companion_canvas.h"
#include "render/frame_in_parts.h"
#include "render/partial_present.h"
#include "render/textures.h"

namespace morvik {

class GLWin;
class GlBar;

// The panel canvas: fills the main window, draws the background picture and every panel and
// button over it, and hands them the pointer. It draws on the frame timer of the board canvas
// it hosts (wakeFrames), never from its own paint handler. While only the game badge turns,
// a frame redraws and presents the badge's square alone, where the GL stack allows.
class GlBackWin final : public wxGLCanvas, public MasterWindow, public CompanionCanvas {
public:
    GlBackWin(wxWindow* parent, GameState& game, hint::HintSlot& hints, PictureStore& pictures);
    ~GlBackWin() override;

    // The picture drawn behind everything, already flipped top to bottom.
    void setBackground(const wxImage& flipped);

    // Places the layout in the canvas by its current size and the desktop's scale.
    void refreshView();

    // Draw again at the next frame.
    void requestFrame();
    // Whether a whole frame is wanted now or soon (asked for, or something fading or filling);
    // the badge's turning alone is not counted.
    bool frameWanted();
    // When the next frame is wanted, in milliseconds of the game's clock: now for a frame asked
    // for, the next animation step for the fade, the bar and the badge; kNoFrame when nothing
    // moves. Asked by the frame timer, which sleeps until then.
    std::int64_t nextFrameAtMs() override;
    static constexpr std::int64_t kNoFrame = INT64_MAX;
    // Draws one frame when one is due (the frame timer calls it): the whole canvas, or only the
    // badge when nothing else changed.
    void drawFrame() override;
    // Whether frames of the badge alone may be presented by themselves (tests turn it off to
    // see the whole-frame fallback).
    bool partialFramesAllowed = true;

    // The board canvas whose timer paces this one and whose context this one shares: the panels
    // draw the board's pictures with the board's texture names. None: the panels upload those
    // pictures themselves and pace their own frames.
    GLWin* board = nullptr;
    wxGLContext* glContext() const override { return context.get(); }
    // Whether the textures must be (re)loaded before the next frame: none yet, or the board
    // size changed. A new game of the same size keeps them, and the fade does not start again.
    bool texturesStale() const;
    // The main window's completion bar, which fills towards its level between the slaves' own
    // animation steps.
    const GlBar* fillingBar = nullptr;
    // Runs after a frame is drawn and before the buffers are swapped (tests read pixels here).
    std::function<void()> beforeSwap;
    // Frames drawn, and how many of them were the badge's square alone.
    std::uint64_t framesDrawn = 0, partialFramesDrawn = 0;
    // The start-up timings (MORVIK_TIMING=1) name the first frame with the textures in place.
    bool firstFrameReported = false;
    // A load has freed pictures and replaced textures: their memory goes back to the system
    // after the next whole frame.
    bool returnMemoryAfterFrame = false;
    // The first frame, spread over turns of the main loop.
    FrameInParts firstFrameParts;
    // Set, once the canvas is realised (see realiseHidden), for a window made before it shows: the
    // canvas loads its textures and draws the parts of its first frame while hidden, presenting
    // nothing; its first frame on screen then only draws, and its fade starts there.
    bool drawAhead = false;
    // The physical rectangle the last frame presented (the whole canvas for a whole frame).
    Viewport lastPresented;
    // The canvas' size in physical pixels at its last whole frame: after a change the renderer
    // may still draw into a buffer of the old size, so a second whole frame follows.
    wxSize wholeFrameSize;

    PanelResources panelResources;
    Follower fade;
    bool texturesLoaded = false;
    // The first load is under way, a step a frame.
    bool loadingInSteps = false;
    GlSlaveButton* matrixMenuButton = nullptr;
    GlSlaveButton* hintButton = nullptr;
    GlSlaveButton* undoButton = nullptr;
    GlSlaveButton* redoButton = nullptr;
    GlDynamicSlaveButton* badge = nullptr;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void onCaptureLost(wxMouseCaptureLostEvent& event);
    void onContextMenu(wxContextMenuEvent& event);
    void loadTextures();
    bool badgeTurns() const;
    bool fadingOrFilling();
    // Whether the first frame's loads or parts are still to do.
    bool firstFrameWorkLeft() const;

    std::unique_ptr<wxGLContext> context;
    bool frameRequested = true;
    // Frames drawn only because something turns or fades are spaced wider than input frames;
    // game clock milliseconds of the last whole frame and of the badge's last frame.
    std::int64_t lastFrameMs = INT64_MIN / 2, lastBadgeFrameMs = INT64_MIN / 2;
    std::unique_ptr<PartialPresenter> presenter;
    std::array<unsigned char, 3> paperColour{255, 255, 255};
    // The background texture's filter as last set (0: not yet set for this texture).
    GLint backgroundFilter = 0;
};

} // namespace morvik
