#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include "app/assert_handler.h"
#include "app/data_archive.h"
#include "app/morvik_app.h"
#include "support/fake_clock.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

// The real application object in the test process: the toolkit is started once (without
// OnInit), the settings live in a private configuration folder and the data set is the
// generated archive, unpacked once; every new game draws the same board.
namespace morvik::test {

class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("HOME", home.str().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("MORVIK_ABORT_ON_ASSERT", "1", 1);
        static char name[] = "app_test";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        ASSERT_TRUE(wxEntryStart(argc, argv));
        installAssertHandler();
        wxGetApp().game.useClock(testClock);
        std::string folder = data.str() + "/";
        ASSERT_TRUE(extractDataArchive(MORVIK_TEST_ARCHIVE, folder, true, [](const std::string&) {}));
        dataFolder() = folder;
    }
    void TearDown() override { wxEntryCleanup(); }

    static std::string& dataFolder() {
        static std::string folder;
        return folder;
    }

    TempDir home, data;
    // Every game of the test program draws its board from one seed.
    TestClock testClock;
};

// The application with its settings loaded and a fresh size-3 BASIC game on the unpacked data.
inline MorvikApp& freshApp() {
    MorvikApp& app = wxGetApp();
    app.loadSettings();
    app.game.tempPath = AppEnvironment::dataFolder();
    app.mainWindow = nullptr;
    app.game.tournamentActive = false;
    app.game.tournament.reset();
    app.game.moveMade = false;
    app.game.wonFlag = false;
    app.game.panelMode = PANEL_GAME;
    app.game.gameType = 0;
    app.game.fillScoreTables();
    app.game.newGame(3);
    return app;
}

} // namespace morvik::test
