#include "screens/start_dialog.h"

#include <memory>
#include <utility>

#include <wx/bitmap.h>
#include <wx/dcclient.h>

#include "core/file_lookup.h"
#include "core/game_state.h"
#include "layout/layout_view.h"
#include "render/canvas_support.h"
#include "render/game_message.h"
#include "render/picture_store.h"
#include "render/pictures_ahead.h"
#include "screens/gl_start_win.h"
#include "screens/window_identity.h"

namespace morvik {

namespace {
const char* const kWelcomePicture = "welcome.png";
const char* const kStartPicture = "start.png";
const char* const kStartLayout = "prozori-start.dat";
const char* const kButtonPictures[] = {"newgame.png", "newgameover.png", "lastgame.png", "lastgameover.png"};
} // namespace

StartDialog::StartDialog(GameState& gameState, const std::string& firstPictureName, const std::string& secondPictureName,
                         bool canvasLater)
    : game(gameState), canvasAfterFirstPaint(canvasLater) {
    exitScreen = secondPictureName.empty();
    // The start screen's first picture is the texture the intro video's frames are written
    // into, so it keeps the video's size at any scale.
    firstPicture = loadScreenPicture(firstPictureName, exitScreen ? pictureSet : 1);
    if (firstPicture.IsOk()) firstPictureSize = firstPicture.GetSize();
    if (!exitScreen) {
        // Only the first picture is needed before the canvas: the others are read beside the
        // window's making when the canvas comes later.
        auto read = [folder = game.dataPath(true), secondPictureName, set = pictureSet] {
            return readLaterPictures(folder, secondPictureName, set);
        };
        if (canvasLater) laterPictures = std::async(std::launch::async, read);
        else if (!takeLaterPictures(read())) throw ScreenPictureMissing(secondPictureName);
    }
    layout = loadLayout(resolvePath(game.dataPath(true) + (exitScreen ? "prozori-end.dat" : kStartLayout)), false);
    if (exitScreen && game.switches.sounds && game.host) game.host->startMusic();

    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    // Borderless, yet named and with the game's icon: the desktop's task bar and window switcher
    // show the screen as the game.
    Create(nullptr, kWindowId, kGameWindowTitle, wxDefaultPosition, wxSize(400, 300), wxBORDER_NONE);
    giveWindowIcons(*this);
    setWindowRole(*this, exitScreen ? "exit-screen" : "start-screen");
    // Once the canvas covers it the dialog itself draws nothing.
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { paintFirstPicture(); });
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    // No game starts without a name: closing the start screen (the window manager's close, or
    // Escape once the intro is over) ends the program; Escape during the intro only skips to
    // the name entry. The exit screen simply closes.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        if (IsModal()) EndModal(exitScreen ? 0 : kQuitResult);
        else Hide();
    });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Tab would move the focus between windows; the screen has one, and Tab moves the
        // typing between the name and the game code.
        if (event.GetKeyCode() == WXK_TAB && !exitScreen && canvas) {
            canvas->switchField();
            return;
        }
        if (event.GetKeyCode() != WXK_ESCAPE || !IsModal()) {
            event.Skip();
            return;
        }
        // Before the canvas exists the intro has not begun: nothing to skip yet.
        if (!exitScreen && (!canvas || canvas->state == Intro)) {
            if (canvas) canvas->skipIntro();
        } else {
            EndModal(exitScreen ? 0 : kQuitResult);
        }
    });
    CreateControls();
    const wxSize outer = GetSize();
    const wxRect work = workAreaOf(this);
    SetPosition({work.x + (work.width - outer.x) / 2, work.y + (work.height - outer.y) / 2});
}

StartDialog::~StartDialog() = default;

wxImage StartDialog::loadScreenPicture(const std::string& name, int set) {
    wxImage image;
    if (!loadMirroredPicture(game.dataPath(true) + name, image, set)) {
        showGameMessage("Problem loading " + name);
        throw ScreenPictureMissing(name);
    }
    return image;
}

StartDialog::LaterPictures StartDialog::readLaterPictures(const std::string& folder, const std::string& secondName,
                                                           int set) {
    LaterPictures later;
    // Kept upside down for GL, as every screen picture; the first that fails is named.
    auto read = [&](const std::string& name, wxImage& image) {
        if (!later.missing.empty()) return;
        if (!loadMirroredPicture(folder + name, image, set)) later.missing = name;
    };
    read(secondName, later.second);
    read(kButtonPictures[0], later.newGame[0]);
    read(kButtonPictures[1], later.newGame[1]);
    read(kButtonPictures[2], later.lastGame[0]);
    read(kButtonPictures[3], later.lastGame[1]);
    return later;
}

bool StartDialog::takeLaterPictures(LaterPictures later) {
    if (!later.missing.empty()) {
        showGameMessage("Problem loading " + later.missing);
        return false;
    }
    secondPicture = std::move(later.second);
    newGamePictures = std::move(later.newGame);
    lastGamePictures = std::move(later.lastGame);
    return true;
}

void StartDialog::CreateControls() {
    // A screen larger than the desktop's work area is shrunk by one factor to fit it, centred.
    const wxRect work = workAreaOf(nullptr);
    const LayoutRect natural = layout["size:"];
    scaleLayout(layout, shrinkToFit(natural.width, natural.height, work.width, work.height));
    const LayoutRect size = layout["size:"];
    SetSize(size.x, size.y, size.width, size.height);
    const wxSize client = GetClientSize();
    if (!exitScreen) {
        newGameButton = std::make_unique<ScreenButton>(0, layout["new_game:"], client.GetWidth(), client.GetHeight());
        lastGameButton = std::make_unique<ScreenButton>(1, layout["last_game:"], client.GetWidth(), client.GetHeight());
    }
    if (!canvasAfterFirstPaint) createCanvas();
}

void StartDialog::createCanvas() {
    if ((beforeCanvas && !std::exchange(beforeCanvas, {})()) ||
        (laterPictures.valid() && !takeLaterPictures(laterPictures.get()))) {
        EndModal(kQuitResult);
        return;
    }
    canvas = new GlStartWin(this, game, exitScreen);
    const wxSize client = GetClientSize();
    canvas->SetSize(0, 0, client.GetWidth(), client.GetHeight());
    canvas->placeControls(layout, client.GetWidth(), client.GetHeight());
    canvas->choiceOpen = std::move(whenChoiceOpen);
    canvas->startTimer();
    if (afterFirstFrame) runAfterFirstFrame(std::exchange(afterFirstFrame, {}));
}

void StartDialog::paintFirstPicture() {
    wxPaintDC dc(this);
    if (canvas || !canvasAfterFirstPaint) return;
    // The picture the canvas starts with, stretched over the window as the canvas stretches it
    // (the texture is kept upside down for GL).
    if (firstPicture.IsOk()) {
        const wxSize client = GetClientSize();
        dc.SetUserScale(double(client.GetWidth()) / firstPicture.GetWidth(),
                        double(client.GetHeight()) / firstPicture.GetHeight());
        dc.DrawBitmap(wxBitmap(firstPicture.Mirror(false)), 0, 0);
    }
    if (!canvasQueued) {
        canvasQueued = true;
        CallAfter([this] { createCanvas(); });
    }
}

void StartDialog::letPicturesGo() {
    firstPicture = secondPicture = wxImage();
    newGamePictures = lastGamePictures = {};
}

void StartDialog::runAfterFirstFrame(std::function<void()> work) {
    if (!canvas) {
        afterFirstFrame = std::move(work);
        return;
    }
    // Handlers bound later run first: this one lets the canvas paint, then queues the work
    // behind the paint; a paint that drew no frame yet (no context) leaves it for the next.
    GlStartWin* glCanvas = canvas;
    auto pending = std::make_shared<std::function<void()>>(std::move(work));
    glCanvas->Bind(wxEVT_PAINT, [glCanvas, pending](wxPaintEvent& event) {
        event.Skip();
        if (!*pending) return;
        glCanvas->CallAfter([glCanvas, pending] {
            if (*pending && glCanvas->paints > 0) std::exchange(*pending, {})();
        });
    });
}

bool isStartScreenFile(const std::string& path) {
    std::string name = lowerCase(path);
    if (const std::size_t at = name.rfind("@2x."); at != std::string::npos) name.erase(at, 3);
    if (name == kWelcomePicture || name == kStartPicture || name == kStartLayout) return true;
    for (const char* picture : kButtonPictures)
        if (name == picture) return true;
    return false;
}

int runStartDialog(GameState& game, const std::string& firstPictureName, const std::string& secondPictureName,
                   std::function<void()> afterFirstFrame, std::function<bool()> beforeCanvas,
                   std::function<void()> whenChoiceOpen, std::optional<GameDesc>* chosenGame,
                   const std::string& gamePage) {
    std::unique_ptr<StartDialog> dialog;
    // The start screen is the program's first window: it shows before the slow GL start-up.
    const bool startScreen = !secondPictureName.empty();
    try {
        dialog = std::make_unique<StartDialog>(game, firstPictureName, secondPictureName, startScreen);
    } catch (const ScreenPictureMissing&) {
        // Without its start screen nobody can give a name, and no game starts without one.
        return startScreen ? kQuitResult : 0;
    }
    if (afterFirstFrame) dialog->runAfterFirstFrame(std::move(afterFirstFrame));
    dialog->beforeCanvas = std::move(beforeCanvas);
    // A screen whose canvas is made at once (the exit screen) hands the work to it now.
    if (dialog->canvas) {
        dialog->canvas->choiceOpen = std::move(whenChoiceOpen);
        dialog->canvas->gamePage = gamePage;
    } else {
        dialog->whenChoiceOpen = std::move(whenChoiceOpen);
    }
    const int result = dialog->ShowModal();
    if (result == kPlayGameResult && dialog->chosenGame) {
        if (chosenGame) *chosenGame = dialog->chosenGame;
        return result;
    }
    return result == 1 || result == kQuitResult ? result : 0;
}

} // namespace morvik
