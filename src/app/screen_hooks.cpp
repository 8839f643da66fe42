// The start screen, the exit screen and the About box, run from the application.
#include <wx/intl.h>

#include <filesystem>

#include "app/data_folder.h"
#include "app/morvik_app.h"
#include "render/pictures_ahead.h"
#include "screens/about_dialog.h"
#include "screens/gl_start_win.h"
#include "screens/start_screen_rules.h"
#include "screens/start_dialog.h"

namespace morvik {

StartChoice MorvikApp::showStartScreen() {
    // The sounds and the music are read once the start screen is on the display: the player
    // sees the window first. A game chosen before the first frame still gets them. The main
    // window's pictures are decoded on a worker thread meanwhile; once they are and the player
    // can choose a game (the intro over, a name on the screen), the main window is made hidden
    // and draws its first frames, so opening it only shows it.
    std::optional<GameDesc> chosen;
    const StartChoice choice = startChoiceOf(runStartDialog(
        game, "welcome.png", "start.png",
        [this] {
            loadSounds();
            decodeMainWindowPicturesAhead(game, [this] { CallAfter([this] { prepareMainWindow(); }); });
        },
        [this] { return finishDataArchive(); },
        [this] {
            gameChoiceOpen = true;
            prepareMainWindow();
        },
        &chosen));
    // A board chosen on the screen is the player's latest word: it goes before --game's.
    if (choice == StartChoice::PlayGame && chosen) requestedGame = chosen;
    if (!soundsLoaded && choice != StartChoice::Quit) loadSounds();
    return choice;
}

void MorvikApp::showExitScreen() {
    std::string page = builtWebAddress();
    if (page.empty()) {
        std::error_code ec;
        const std::filesystem::path installed = std::filesystem::absolute(installedDataFolder + "/" + kGamePageFile, ec);
        page = fileAddress(installed.lexically_normal().string());
    }
    runStartDialog(game, "exit.png", "", {}, {}, {}, nullptr, page);
}

void MorvikApp::showAboutDialog() { showAboutMorvikGame(mainWindow, installedDataFolder); }

} // namespace morvik
