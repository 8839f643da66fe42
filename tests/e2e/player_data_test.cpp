// What the real morvik program keeps for its player when things go wrong: a game killed after a
// move comes back with that move, the start screen offers the last name and Enter plays on,
// Escape leaves before any game starts, a configuration folder that cannot be written and a
// saved game that cannot be read are told to the player.
//
// The program prints the board it shows when MORVIK_TRACE_HINT=1; everything else is read from
// the configuration file, the program's error output (every message box is also one line
// there) and the windows on the X display. Every wait is a poll with a generous limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>


#include "app/wx_settings_store.h"
#include "desktop.h"
#include "support/fake_clock.h"
#include "support/toolkit_base.h"

namespace morvik {
namespace {

using namespace test;

// The last "board moves seconds won n cells..." line the program printed.
struct TracedBoard {
    long moves = -1;
    std::vector<int> cells;
};

std::optional<TracedBoard> lastBoard(const std::string& errors) {
    std::optional<TracedBoard> found;
    std::istringstream lines(errors);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string word;
        long seconds = 0;
        int won = 0, n = 0;
        TracedBoard b;
        if (!(in >> word) || word != "board" || !(in >> b.moves >> seconds >> won >> n)) continue;
        for (int v; in >> v;) b.cells.push_back(v);
        if (n > 0 && b.cells.size() == std::size_t(n * n)) found = b;
    }
    return found;
}

// The moves and the current board (row 0 first) of a saved-game text.
std::optional<TracedBoard> savedBoard(const std::string& text) {
    std::istringstream in(text);
    int n = 0;
    if (!(in >> n) || n <= 0) return std::nullopt;
    TracedBoard b;
    std::vector<int> board;
    for (int which = 0; which < 3; ++which) {
        int size = 0;
        if (!(in >> size) || size != n) return std::nullopt;
        board.assign(std::size_t(n * n), 0);
        // Rows are written bottom row first.
        for (int r = n - 1; r >= 0; --r)
            for (int c = 0; c < n; ++c)
                if (!(in >> board[std::size_t(r * n + c)])) return std::nullopt;
        if (which == 1) b.cells = board;
    }
    long seconds = 0;
    if (!(in >> seconds >> b.moves)) return std::nullopt;
    return b;
}

class Player {
public:
    Player() { std::filesystem::create_directories(home / "config"); }

    std::string configFolder() const { return configHome.empty() ? (home / "config").string() : configHome; }
    std::string configFile() const { return configFolder() + "/MorvikAppDemo.conf"; }

    std::unique_ptr<Process> start(const std::string& tag) const {
        return std::make_unique<Process>(
            std::vector<std::string>{MORVIK_TEST_PROGRAM},
            std::map<std::string, std::string>{{"HOME", home.str()},
                                               {"XDG_CONFIG_HOME", configFolder()},
                                               {"TMPDIR", temp.str()},
                                               {"MORVIK_ABORT_ON_ASSERT", "1"},
                                               {"MORVIK_TRACE_HINT", "1"},
                                               {"ALSOFT_DRIVERS", "null"},
                                               {"MORVIK_SEED", std::to_string(kTestSeed)},
                                               {"GDK_BACKEND", "x11"}},
            logs.path(), tag);
    }

    TempDir home, temp, logs;
    std::string configHome;  // another configuration folder than home/config
};

std::string tail(const Process& game) {
    const std::string text = game.errors();
    return "\n--- program's error output (tail) ---\n" + (text.size() > 3000 ? text.substr(text.size() - 3000) : text);
}

// The start screen, once it shows.
std::string startScreen(Process& game) {
    std::string screen;
    waitUntil([&] { return !(screen = visibleWindow(game.pid)).empty() || !game.running(); }, 60);
    return screen;
}

void keyOn(const std::string& window, const std::string& keys) {
    xdo("windowfocus --sync " + window);
    sleepMs(300);
    xdo("key --delay 150 " + keys);
}

std::string waitForMainWindow(Process& game, int seconds = 60) {
    std::string main;
    waitUntil([&] { return !(main = mainWindowOf(game.pid)).empty() || !game.running(); }, seconds);
    return main;
}

// Drags a row of the size-3 board by one cell with the pointer until the trace shows a move.
bool makeOneMove(Process& game, const std::string& main) {
    const auto layout = readLayout(std::string(MORVIK_TEST_DATA_FOLDER) + "/MV3/prozori-shaped.dat");
    if (!layout.count("frame:")) return false;
    // The window is laid out and placed after it shows: its place is read once it has settled.
    Rect window = windowRect(main);
    waitUntil(
        [&] {
            sleepMs(500);
            const Rect now = windowRect(main);
            const bool settled = now.x == window.x && now.y == window.y && now.width == window.width &&
                                 now.height == window.height;
            window = now;
            return settled && !now.empty();
        },
        20);
    Rect board = layout.at("frame:");
    board.x += window.x, board.y += window.y;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const auto before = lastBoard(game.errors());
        if (!before || before->cells.size() != 9) return false;
        // A row without the free cell: a drag from the free cell would only turn the board.
        int row = 0;
        while (row < 3 && std::find(before->cells.begin() + row * 3, before->cells.begin() + row * 3 + 3, 0) !=
                              before->cells.begin() + row * 3 + 3)
            ++row;
        const int y = board.y + row * board.height / 3 + board.height / 6;
        dragPointer(board.x + board.width / 6, y, board.x + board.width / 2, y);
        if (waitUntil([&] { return lastBoard(game.errors()).value_or(TracedBoard{}).moves >= 1; }, 10)) return true;
    }
    return false;
}

// Dismisses the message box naming `text` once its line is on the error output.
bool dismissMessage(Process& game, const std::string& text) {
    if (!waitUntil([&] { return game.errors().find(text) != std::string::npos; }, 60)) return false;
    const std::string box = findMessageBox(game.pid, 30);
    if (box.empty()) return false;
    pressKey(box, "Return");
    return waitUntil([&] { return findMessageBox(game.pid, 0).empty(); }, 20);
}

TEST(PlayerData, AKilledGameComesBackWithItsMoveAndTheNameIsOffered) {
    Player player;
    TracedBoard moved;
    {
        auto game = player.start("first");
        const std::string screen = startScreen(*game);
        ASSERT_FALSE(screen.empty()) << tail(*game);
        keyOn(screen, "space");
        sleepMs(300);
        xdo("type --delay 80 kai");
        // Nothing saved for KAI yet: Enter is the new-game button.
        keyOn(screen, "Return");
        const std::string main = waitForMainWindow(*game);
        ASSERT_FALSE(main.empty()) << "Enter starts a game" << tail(*game);
        ASSERT_TRUE(makeOneMove(*game, main)) << tail(*game);
        moved = *lastBoard(game->errors());
        // The move reaches the file while the program runs: no exit is needed.
        std::optional<TracedBoard> onDisk;
        ASSERT_TRUE(waitUntil(
            [&] {
                WxSettingsStore store(player.configFile());
                std::string text;
                onDisk = store.readString("KAI/OldGameData", text) ? savedBoard(text) : std::nullopt;
                return onDisk && onDisk->moves == moved.moves && onDisk->cells == moved.cells;
            },
            20))
            << "the saved game shows the move" << tail(*game);
        game->killHard();
        game->wait();
    }
    {
        auto game = player.start("second");
        const std::string screen = startScreen(*game);
        ASSERT_FALSE(screen.empty()) << tail(*game);
        // Escape skips the intro; the name KAI is offered and has a saved game: Enter is the
        // last-game button.
        keyOn(screen, "Escape");
        sleepMs(500);
        keyOn(screen, "Return");
        ASSERT_FALSE(waitForMainWindow(*game).empty()) << "Enter continues the offered player's game" << tail(*game);
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto b = lastBoard(game->errors());
                return b && b->cells == moved.cells && b->moves == moved.moves;
            },
            20))
            << "the board with the move comes back" << tail(*game);
        ASSERT_TRUE(leaveGame(*game));
        EXPECT_EQ(game->wait(), 0) << tail(*game);
    }
}

TEST(PlayerData, EscapeTwiceEndsTheProgramWithoutAGame) {
    Player player;
    auto game = player.start("escape");
    const std::string screen = startScreen(*game);
    ASSERT_FALSE(screen.empty()) << tail(*game);
    bool mainSeen = false;
    keyOn(screen, "Escape");  // the intro ends: the name entry shows
    sleepMs(800);
    mainSeen |= !mainWindowOf(game->pid).empty();
    ASSERT_TRUE(game->running()) << "the first Escape only skips the intro" << tail(*game);
    keyOn(screen, "Escape");
    std::optional<int> status;
    waitUntil(
        [&] {
            mainSeen |= !mainWindowOf(game->pid).empty();
            return (status = game->wait(std::chrono::milliseconds(1))).has_value();
        },
        30);
    ASSERT_TRUE(status.has_value()) << "the second Escape ends the program" << tail(*game);
    EXPECT_EQ(*status, 0) << tail(*game);
    EXPECT_FALSE(mainSeen);
    const std::string file = readText(player.configFile());
    EXPECT_EQ(file.find("OldGameData"), std::string::npos) << "no saved game for a nameless player:\n" << file;
    EXPECT_EQ(file.find("Total"), std::string::npos) << "no statistics either:\n" << file;
}

TEST(PlayerData, AConfigurationFolderThatCannotBeWrittenIsToldOncePerKind) {
    Player player;
    // A folder that cannot be made whoever runs the test (root writes into read-only folders):
    // its parent is a file.
    std::ofstream(player.home / "blocker") << "a file, not a folder\n";
    player.configHome = (player.home / "blocker" / "config").string();
    auto game = player.start("readonly");
    const std::string screen = startScreen(*game);
    ASSERT_FALSE(screen.empty()) << tail(*game);
    keyOn(screen, "space");
    sleepMs(300);
    xdo("type --delay 80 ro");
    keyOn(screen, "Return");
    // The name to offer next time is the first setting written.
    const std::string settingsLine = "The settings could not be saved to '" + player.configFile() + "'";
    ASSERT_TRUE(dismissMessage(*game, settingsLine)) << tail(*game);
    const std::string main = waitForMainWindow(*game);
    ASSERT_FALSE(main.empty()) << tail(*game);
    ASSERT_TRUE(makeOneMove(*game, main)) << tail(*game);
    const std::string gameLine = "The game in progress could not be saved to '" + player.configFile() + "'";
    ASSERT_TRUE(dismissMessage(*game, gameLine)) << "the first save after the move" << tail(*game);
    // The exit writes the settings and the game again; both fail in silence: the player knows.
    ASSERT_TRUE(leaveGame(*game)) << tail(*game);
    EXPECT_EQ(game->wait(), 0) << tail(*game);
    const std::string errors = game->errors();
    auto count = [&](const std::string& text) {
        int n = 0;
        for (auto at = errors.find(text); at != std::string::npos; at = errors.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(settingsLine), 1) << "the exit writes settings too, and is not told again" << tail(*game);
    EXPECT_EQ(count(gameLine), 1) << tail(*game);
}

TEST(PlayerData, ALastGameThatCannotBeReadIsToldAndANewGameStarts) {
    Player player;
    {
        WxSettingsStore store(player.configFile());
        store.writeString("LastPlayer", "ANNA");
        store.writeString("ANNA/OldGameData", "5 this is not a board");
        ASSERT_TRUE(store.flush());
    }
    auto game = player.start("unreadable");
    const std::string screen = startScreen(*game);
    ASSERT_FALSE(screen.empty()) << tail(*game);
    keyOn(screen, "Escape");
    sleepMs(500);
    keyOn(screen, "Return");  // ANNA has a saved game: the last-game button
    ASSERT_TRUE(dismissMessage(*game, "The last game could not be read; a new game starts")) << tail(*game);
    ASSERT_FALSE(waitForMainWindow(*game).empty()) << tail(*game);
    ASSERT_TRUE(waitUntil([&] { return lastBoard(game->errors()).has_value(); }, 20)) << tail(*game);
    EXPECT_EQ(lastBoard(game->errors())->cells.size(), 9u) << "a new size-3 game";
    EXPECT_EQ(lastBoard(game->errors())->moves, 0);
    ASSERT_TRUE(leaveGame(*game));
    EXPECT_EQ(game->wait(), 0) << tail(*game);
}

} // namespace
} // namespace morvik
