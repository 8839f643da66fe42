#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <wx/glcanvas.h>
#include <wx/timer.h>

#include "core/follower.h"
#include "core/matrix.h"
#include "play/board_canvas.h"
#include "play/board_input.h"
#include "play/keyboard_play.h"
#include "render/companion_canvas.h"
#include "render/frame_in_parts.h"
#include "render/board_scene.h"
#include "render/frame_pacer.h"
#include "render/picture_store.h"
#include "render/solved_pictures.h"
#include "render/textures.h"

namespace morvik {

class GameState;

// The board canvas: draws the game state's boards, marks, hint and solved flash with OpenGL and
// forwards the mouse to the board input. One timer paces it: while anything moves it runs the
// per-frame update and draws at the display rate (at most 60 frames a second); at rest it
// sleeps until the game clock's next second, the automatic hint, the companion canvas' next
// frame or the next request (input, a changed game), and draws only when asked.
class GLWin final : public wxGLCanvas, public BoardCanvas {
public:
    GLWin(wxWindow* parent, GameState& game, hint::HintSlot& hints, PictureStore& pictures,
          BoardPictureSource& pictureSource);
    ~GLWin() override;

    // Draw again at the next frame.
    void requestFrame();
    // Whether anything on the board is moving, so the next frame must be drawn.
    bool anythingMoving() const;

    // BoardCanvas
    void redraw() override { requestFrame(); }
    void captureMouse() override;
    void releaseMouse() override;
    bool hasCapture() const override { return HasCapture(); }
    void updateMainWindowUI() override;
    void redrawMainWindow() override;

    GameState& game;
    hint::HintSlot& hints;
    PictureStore& pictures;
    // The window hosting the canvas: it reads the pictures before the board textures are built
    // and may drop them afterwards.
    BoardPictureSource& pictureSource;
    BoardInput input;
    // The keyboard plays through the same board input; its cell cursor is drawn over the board.
    KeyboardPlay keyboard{game, input};
    BoardTextures textures;
    SolvedPictures solvedPictures;
    Follower hintBlink;
    int clientWidth = 0, clientHeight = 0;
    double dragOffsetX = 0, dragOffsetY = 0;

    // Makes the board textures hold the current size's pictures, in the current context (the
    // canvas' own or one sharing with it). Builds only when the size folder changed: a new
    // game of the same size keeps every texture. False when the pictures do not upload.
    bool ensureTextures();
    // The board textures hold the pictures of the size in play (seen from outside; the canvas
    // itself makes sure of them at every frame).
    bool texturesReady() const;
    // The canvas' context once made (nullptr before its first frame). Another canvas of the
    // same window makes its own sharing this one's textures.
    wxGLContext* glContext() const { return context.get(); }
    // Runs after a frame is drawn and before the buffers are swapped (tests read pixels here).
    std::function<void()> beforeSwap;
    // A canvas of the hosting window that draws on this canvas' timer (none: the board alone).
    // Asked after every per-frame update when it next wants a frame, drawn (after the board, when
    // the board draws too) once that time has come and a display period has passed; the board
    // shares its context's textures.
    CompanionCanvas* companion = nullptr;
    // Wakes the timer for a frame of the companion canvas.
    void requestCompanionFrame();
    // Set, once the canvas is realised (see realiseHidden), for a window made before it shows: the
    // canvas then makes its context, uploads its pictures and draws its first frames while
    // hidden, so the renderer's programs are made before the player sees the window. No time
    // passes for the game meanwhile: the per-frame update waits for the window to show.
    bool drawAhead = false;
    std::uint64_t framesDrawn = 0;
    // Of them, drawn while the window was shown.
    std::uint64_t framesShown = 0;
    // Wall time spent drawing frames and running the per-frame update, in microseconds.
    std::int64_t drawMicros = 0, updateMicros = 0;
    std::uint64_t updatesRun = 0;

private:
    void onPaint(wxPaintEvent& event);
    void onSize(wxSizeEvent& event);
    void onTimer(wxTimerEvent& event);
    void onLeftDown(wxMouseEvent& event);
    void onLeftUp(wxMouseEvent& event);
    void onMotion(wxMouseEvent& event);
    void onLeftDClick(wxMouseEvent& event);
    void onLeaveWindow(wxMouseEvent& event);
    void onContextMenu(wxContextMenuEvent& event);
    void onCaptureLost(wxMouseCaptureLostEvent& event);

    void tick();
    // The timer's work while the window is not shown: the frames drawn ahead, one a turn.
    void tickHidden();
    bool onScreen() const;
    // Sets the timer: for the next frame when one is wanted, else for the resting work or the
    // companion's next frame, whichever comes first.
    void schedule(bool frameWanted, std::int64_t companionAtMs = INT64_MAX);
    // Milliseconds until the per-frame update has work while nothing moves (the game clock's
    // next second, the automatic hint), at most a second.
    int restingDelayMs() const;
    void drawFrame();

    void drawTargetUnderlay(const BoardScene& scene);
    void drawCells(const BoardScene& scene);
    void drawHiddenTiles(const BoardScene& scene);
    void drawMarks(const BoardScene& scene);
    void drawHint(const BoardScene& scene);
    // The hint arrow's blinker, stepped by the per-frame update so drawing only reads it.
    void stepHintBlink();
    // The hint's pictures for `move`, faded to `alpha`, with the cross on `cross` (none at -1).
    void drawHintMove(const BoardScene& scene, const hint::HintMove& move, Cell cross, double alpha);
    // A software renderer compiles a program for each combination of state, texture and vertex
    // layout the first time it draws with it, which takes longer than a frame with no shader
    // cache. The first frames after the first each draw one kind of hint inside one pixel (the
    // frame then clears it), so the player's first hint finds its programs made.
    void warmUpStep(const BoardScene& scene);
    bool warmUpPending() const;
    void drawSolvedFlash();
    void drawTintedTiles(const std::vector<TintedTile>& tiles, double span);

    std::unique_ptr<wxGLContext> context;
    // The "solved" flash; its phase carries over from one win to the next.
    SolvedFlash solvedFlash;
    wxTimer timer;
    FramePacer pacer;
    bool frameRequested = false;
    bool waitingForFrame = false;  // the timer is set for a frame, not a resting update
    bool insideFrameUpdate = false;
    bool hintShown = false;
    // The pictures would not upload: told once, and the canvas draws nothing more.
    bool texturesFailed = false;
    int warmUpStepsDone = 0;
    // The board's first frame is drawn a part a turn of the main loop (see drawFrame).
    FrameInParts firstFrameParts;
    bool drawingFirstFrameInParts = false;
    // The companion's frame was put off after a long frame of the board's (see tick).
    bool companionPutOff = false;
    int flashPicture = 0;  // which "solved" picture the flash shows, chosen by the frame update
    int lastX = 0, lastY = 0;
};

} // namespace morvik
