#include "screens/start_dialog.h"

#include <wx/dcclient.h>

#include "core/file_lookup.h"
#include "layout/layout_view.h"
#include "render/canvas_support.h"
#include "render/game_message.h"
#include "render/picture_store.h"
#include "screens/gl_start_win.h"

namespace morvik {

StartDialog::StartDialog(GameState& gameState, const std::string& firstPictureName, const std::string& secondPictureName)
    : game(gameState) {
    exitScreen = secondPictureName.empty();
    // The start screen's first picture is the texture the intro video's frames are written
    // into, so it keeps the video's size at any scale.
    firstPicture = loadScreenPicture(firstPictureName, exitScreen ? pictureSet : 1);
    if (!exitScreen) {
        secondPicture = loadScreenPicture(secondPictureName, pictureSet);
        newGamePictures = {loadScreenPicture("newgame.png", pictureSet), loadScreenPicture("newgameover.png", pictureSet)};
        lastGamePictures = {loadScreenPicture("lastgame.png", pictureSet), loadScreenPicture("lastgameover.png", pictureSet)};
    }
    layout = loadLayout(resolvePath(game.dataPath(true) + (exitScreen ? "prozori-end.dat" : "prozori-start.dat")), false);
    if (exitScreen && game.soundsOn && game.host) game.host->startMusic();

    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    Create(nullptr, kWindowId, wxEmptyString, wxDefaultPosition, wxSize(400, 300), wxBORDER_NONE);
    // The dialog itself draws nothing: the canvas covers it.
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { wxPaintDC dc(this); });
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    // No game starts without a name: closing the start screen (the window manager's close, or
    // Escape once the intro is over) ends the program; Escape during the intro only skips to
    // the name entry. The exit screen simply closes.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        if (IsModal()) EndModal(exitScreen ? 0 : kQuitResult);
        else Hide();
    });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_ESCAPE || !IsModal()) {
            event.Skip();
            return;
        }
        if (!exitScreen && canvas && canvas->state == Intro) canvas->skipIntro();
        else EndModal(exitScreen ? 0 : kQuitResult);
    });
    CreateControls();
    const wxSize outer = GetSize();
    const wxRect work = workAreaOf(this);
    SetPosition({work.x + (work.width - outer.x) / 2, work.y + (work.height - outer.y) / 2});
}

StartDialog::~StartDialog() = default;

wxImage StartDialog::loadScreenPicture(const std::string& name, int set) {
    wxImage image;
    if (!loadPicture(game.dataPath(true) + name, image, set)) {
        showGameMessage("Problem loading " + name);
        throw ScreenPictureMissing(name);
    }
    return image.Mirror(false);
}

void StartDialog::CreateControls() {
    canvas = new GlStartWin(this, game, exitScreen);
    // A screen larger than the desktop's work area is shrunk by one factor to fit it, centred.
    const wxRect work = workAreaOf(nullptr);
    const LayoutRect natural = layout["size:"];
    scaleLayout(layout, shrinkToFit(natural.width, natural.height, work.width, work.height));
    const LayoutRect size = layout["size:"];
    SetSize(size.x, size.y, size.width, size.height);
    const wxSize client = GetClientSize();
    canvas->SetSize(0, 0, client.GetWidth(), client.GetHeight());
    canvas->placeControls(layout, client.GetWidth(), client.GetHeight());
    if (!exitScreen) {
        newGameButton = std::make_unique<ScreenButton>(0, layout["new_game:"], client.GetWidth(), client.GetHeight());
        lastGameButton = std::make_unique<ScreenButton>(1, layout["last_game:"], client.GetWidth(), client.GetHeight());
    }
    canvas->startTimer();
}

int runStartDialog(GameState& game, const std::string& firstPictureName, const std::string& secondPictureName) {
    std::unique_ptr<StartDialog> dialog;
    try {
        dialog = std::make_unique<StartDialog>(game, firstPictureName, secondPictureName);
    } catch (const ScreenPictureMissing&) {
        // Without its start screen nobody can give a name, and no game starts without one.
        return secondPictureName.empty() ? 0 : kQuitResult;
    }
    const int result = dialog->ShowModal();
    return result == 1 || result == kQuitResult ? result : 0;
}

} // namespace morvik
