// The real morvik program with its start and exit screens: the new-game button starts a fresh
// game, the last-game button continues the player's saved board, and the program always ends
// through its exit screen.
#include "app/wx_settings_store.h"
#include "core/game_state.h"
#include "process_runner.h"
#include "support/fake_clock.h"
#include "support/toolkit_base.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>


namespace morvik {
namespace {

using namespace test;

std::vector<std::string> boardTokens(const std::string& savedGame) {
    // The size and the goal, current and start boards (each with its size first).
    std::istringstream in(savedGame);
    std::vector<std::string> tokens;
    std::string token;
    int size = 0;
    if (!(in >> size)) return tokens;
    tokens.push_back(std::to_string(size));
    while (tokens.size() < 1 + 3 * (1 + std::size_t(size) * size) && in >> token) tokens.push_back(token);
    return tokens;
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Picks a game on the start screen as a player: pointer over it, Space to skip the intro,
// the name typed, then a click on the chosen button (the buttons answer once a name exists).
void chooseOnStartScreen(Process& game, const std::string& name, int buttonX, int buttonY) {
    std::string screen;
    for (int i = 0; i < 300 && screen.empty(); ++i, sleepMs(100)) screen = visibleWindow(game.pid);
    ASSERT_FALSE(screen.empty()) << "the start screen shows";
    sleepMs(500);
    commandOutput("xdotool windowfocus --sync " + screen + " 2>/dev/null; xdotool mousemove --window " + screen +
                  " 30 30; xdotool key space; xdotool type --delay 60 " + name);
    sleepMs(300);
    commandOutput("xdotool mousemove --window " + screen + " " + std::to_string(buttonX) + " " +
                  std::to_string(buttonY) + " ; sleep 0.2; xdotool click 1");
}

struct Player {
    TempDir home, temp, logs;
    std::string configFile() const { return (home / "config/MorvikAppDemo.conf").string(); }
    std::unique_ptr<Process> start() const {
        return std::make_unique<Process>(
            std::vector<std::string>{MORVIK_TEST_PROGRAM},
            std::map<std::string, std::string>{{"HOME", home.str()},
                                               {"XDG_CONFIG_HOME", (home / "config").string()},
                                               {"TMPDIR", temp.str()},
                                               {"MORVIK_ABORT_ON_ASSERT", "1"},
                                               {"ALSOFT_DRIVERS", "null"},
                                               {"MORVIK_SEED", std::to_string(kTestSeed)},
                                               {"GDK_BACKEND", "x11"}},
            logs.path(), "game");
    }
};

TEST(ProgramScreens, NewGameStartsAfreshAndLastGameContinuesTheSavedBoard) {
    // A saved size-5 board for ANNA (drawn from the test seed): a new game is always of size 3.
    std::string savedText;
    {
        TestClock seeded;
        GameState planted{seeded};
        planted.newGame(5);
        savedText = planted.savedGameText();
    }

    struct Case {
        const char* button;
        int x, y;  // the button's centre on the start screen (the data set's layout)
        bool continues;
    };
    const Case cases[] = {{"last game", 425, 516, true}, {"new game", 215, 516, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Player player;
        {
            WxSettingsStore store(player.configFile());
            store.writeString("ANNA/OldGameData", savedText);
            store.flush();
        }
        auto game = player.start();
        chooseOnStartScreen(*game, "anna", c.x, c.y);
        std::string main;
        for (int i = 0; i < 300 && main.empty(); ++i, sleepMs(100)) main = mainWindowOf(game->pid);
        ASSERT_FALSE(main.empty()) << "the main window follows the start screen\n" << game->errors();
        ASSERT_TRUE(leaveGame(*game)) << "the main window and then the exit screen close";
        EXPECT_EQ(game->wait(), 0) << game->errors();

        std::string after;
        WxSettingsStore store(player.configFile());
        ASSERT_TRUE(store.readString("ANNA/OldGameData", after)) << "the game in progress is saved at the exit";
        if (c.continues) EXPECT_EQ(boardTokens(after), boardTokens(savedText)) << "the saved board goes on";
        else EXPECT_EQ(boardTokens(after).at(0), "3") << "a fresh size-3 game";
    }
}

} // namespace
} // namespace morvik
