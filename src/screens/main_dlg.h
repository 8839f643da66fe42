#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <wx/frame.h>

#include "core/game_type.h"
#include "core/tournament.h"
#include "hud/buttons.h"
#include "hud/counters.h"
#include "hud/gl_back_win.h"
#include "hud/info_panels.h"
#include "render/gl_win.h"
#include "render/picture_store.h"

namespace morvik {

class GameState;

struct HelpPageCursor;

// The game's main window: a window of the desktop's own kind (the window manager's frame, so it
// moves, resizes, maximises, minimises, closes and goes full screen by the manager's means),
// its client area as large as the background picture of the board size and covered by the panel
// canvas, which hosts the board canvas and every panel and button. It lays itself out from the
// size folder's "prozori-shaped.dat" when made and whenever the board size changes; at any
// other size the same picture is scaled into it.
class MainDlg final : public wxFrame, private BoardPictureSource {
public:
    MainDlg(GameState& game, hint::HintSlot& hints, HelpPageCursor& helpPages, const wxString& title, const wxSize& size);
    ~MainDlg() override;

    // Places the window and its children for the current board size; false when the
    // background picture does not load (everything keeps its size). A layout for another
    // board size than the one on show returns to the game panel; the same size laid out
    // again (full screen switched) keeps the panel on show.
    bool layOut();

    // Decodes the pictures of the board size `size` on a worker thread while the board in play
    // keeps showing, and runs `ready` on the main thread once they are decoded; the size change
    // itself then only takes them. A later request replaces an earlier one.
    void decodeSizeAhead(std::uint32_t size, std::function<void()> ready);

    // Made before it shows (while the start screen waits for the player), the window makes its
    // GL contexts, uploads its pictures and draws the parts of its first frames hidden, a piece
    // a turn of the main loop, so showing it only draws. False where canvases cannot draw
    // hidden (not on X11): the window then does all of it once shown.
    bool drawAheadWhileHidden();
    // Shows the window; one that drew ahead gives its canvases their drawables' size first.
    bool Show(bool show = true) override;

    // Drawing the window again means drawing both canvases at the next frame.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    void Update() override;

    GlBackWin* backWin() const { return background; }
    GLWin* boardWin() const { return board; }

    GameState& game;
    hint::HintSlot& hints;
    PictureStore pictures;

    GlHint* hintPanel = nullptr;
    std::array<GlMenuButton*, 4> menuButtons{};
    GlStat* statPanel = nullptr;
    GlSlaveButton* statResetButton = nullptr;
    GlSlaveButton* statNextButton = nullptr;
    GlBonus* bonusPanel = nullptr;
    GlScore* scorePanel = nullptr;
    GlSemaforStart* startSemaphore = nullptr;
    GlSemaforEnd* endSemaphore = nullptr;
    GlBar* bar = nullptr;
    GlTime* timePanel = nullptr;
    GlMoves* movesPanel = nullptr;
    GlDynamicSlaveButton* gameBadge = nullptr;
    GlGameCode* gameCode = nullptr;
    GlSlaveButton* matrixMenuButton = nullptr;
    // Tournament, HIDDEN, FIXED, BASIC, ZEN.
    std::array<GlButton*, 5> choiceButtons{};
    // The matrix menu's board sizes, smallest first.
    std::array<GlSizeButton*, 5> sizeButtons{};
    GlBoardChoice* playCodeButton = nullptr;
    GlBoardChoice* todayButton = nullptr;
    GlSlaveButton* redoButton = nullptr;
    GlSlaveButton* undoButton = nullptr;
    GlSlaveButton* hintButton = nullptr;
    GlHelp* helpPanel = nullptr;
    GlSetup* setupPanel = nullptr;

private:
    void createChildren(HelpPageCursor& helpPages);
    // Sizes the panel canvas to the window and places the board by the layout's view.
    void placeCanvases();
    // Writes the window's size for the board size laid out, when the player has chosen one.
    void rememberWindowSize();
    void onSize(wxSizeEvent& event);
    // The window manager put the window into full screen or took it out: the switch follows.
    void followFullScreenState();
    void enterManagersFullScreen();
    // Both canvases draw a whole frame next: their size or place changed.
    void redrawWhole();
    // BoardPictureSource: the size folder's pictures and, once per run, the common ones.
    void readPictures() override;

    void onPaint(wxPaintEvent& event);
    void onIdle(wxIdleEvent& event);
    void onClose(wxCloseEvent& event);
    void onEraseBackground(wxEraseEvent&) {}
    void onKeyDown(wxKeyEvent& event);
    void onChar(wxKeyEvent& event);
    void onCharHook(wxKeyEvent& event);

    GlBackWin* background = nullptr;
    GLWin* board = nullptr;
    bool commonPicturesRead = false;
    // The layout's board rectangle and the board size it was laid out for (0: none yet).
    LayoutRect boardFrame;
    unsigned laidOutSize = 0;
    // The client size the layout gave the window (a size the player did not choose).
    wxSize placedSize;
    bool enteringFullScreen = false;

    wxDECLARE_EVENT_TABLE();
};

} // namespace morvik
