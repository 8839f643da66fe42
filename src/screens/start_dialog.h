#pragma once

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <wx/dialog.h>
#include <wx/image.h>

#include "core/game_desc.h"
#include "layout/layout.h"
#include "render/canvas_support.h"
#include "render/picture_store.h"
#include "screens/screen_button.h"

namespace morvik {

class GameState;

class GlStartWin;

// A picture of the screen could not be loaded (the player has been told).
class ScreenPictureMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The start screen (first picture "welcome.png", second "start.png": intro video, name entry,
// new game or last game) and the exit screen (first picture "exit.png", no second: farewell,
// credits, web and tell-a-friend links). A borderless dialog whose only child, the GL canvas,
// draws everything. Modal result: 0 a new game (and the exit screen), 1 the last game,
// kQuitResult the start screen left without a game.
class StartDialog : public wxDialog {
public:
    static constexpr int kWindowId = 10000;
    static constexpr int kCanvasId = 10002;

    // Throws ScreenPictureMissing after the "Problem loading " message. canvasAfterFirstPaint:
    // the window shows its first picture through the toolkit and makes the GL canvas (slow on
    // a software renderer) only once that picture is on the display.
    StartDialog(GameState& game, const std::string& firstPictureName, const std::string& secondPictureName,
                bool canvasAfterFirstPaint = false);
    ~StartDialog() override;

    // The canvas has uploaded the pictures: their pixels go.
    void letPicturesGo();
    // Runs work once, right after the canvas's first frame is on the display.
    void runAfterFirstFrame(std::function<void()> work);
    // Runs just before the canvas is made (the data it reads must be there by then); false
    // ends the screen with the quit result.
    std::function<bool()> beforeCanvas;
    // Runs once the player can choose a game: the intro over (played to its end or skipped)
    // and a name on the screen.
    std::function<void()> whenChoiceOpen;

    GameState& game;
    LayoutTable layout;
    // The picture set of the screen's pictures, from the desktop's scale: they are read before
    // the window exists.
    int pictureSet = pictureSetFor(desktopScale());
    wxImage firstPicture, secondPicture;
    // The first picture's size, still known once the pictures are let go.
    wxSize firstPictureSize;
    std::array<wxImage, 2> newGamePictures, lastGamePictures;  // normal, pointer over it
    bool exitScreen = false;
    // The board chosen on the screen (a game code's or today's) when it ends with kPlayGameResult.
    std::optional<GameDesc> chosenGame;
    GlStartWin* canvas = nullptr;
    std::unique_ptr<ScreenButton> newGameButton, lastGameButton;

private:
    // The start screen's pictures after the first, and the first of them that failed.
    struct LaterPictures {
        wxImage second;
        std::array<wxImage, 2> newGame, lastGame;
        std::string missing;
    };
    // Safe on any thread: reads files only.
    static LaterPictures readLaterPictures(const std::string& folder, const std::string& secondName, int set);
    // False after the "Problem loading " message of the picture that failed.
    bool takeLaterPictures(LaterPictures later);

    void CreateControls();
    void createCanvas();
    void paintFirstPicture();
    wxImage loadScreenPicture(const std::string& name, int set);

    bool canvasAfterFirstPaint = false;
    bool canvasQueued = false;
    std::function<void()> afterFirstFrame;
    // Read while the window is made; taken before the canvas.
    std::future<LaterPictures> laterPictures;
};

// Shows a screen modally and returns its result; a screen whose pictures are missing is
// skipped after its message: the exit screen with result 0, the start screen with the quit
// result. afterFirstFrame, when given, runs once right after the screen's first frame is on
// the display (the work the player need not wait for); whenChoiceOpen once the player can
// choose a game (the intro over, a name on the screen). A board chosen on the screen (result
// kPlayGameResult) is put in chosenGame. gamePage is the page the exit screen's web link opens
// unless the settings name another.
int runStartDialog(GameState& game, const std::string& firstPictureName, const std::string& secondPictureName,
                   std::function<void()> afterFirstFrame = {}, std::function<bool()> beforeCanvas = {},
                   std::function<void()> whenChoiceOpen = {}, std::optional<GameDesc>* chosenGame = nullptr,
                   const std::string& gamePage = {});

// Whether a file of the data folder (path relative to it, "/" between folders) is one the
// start screen shows before its canvas: its pictures, in either set, and its layout.
bool isStartScreenFile(const std::string& path);

} // namespace morvik
