// A whole evening with the real morvik program, played with the X pointer and keyboard from a
// fresh home folder: the intro, a name, a new size-3 game won by following the hints, the bonus,
// the next game with one move, the menu's exit and the exit screen; then the statistics and the
// saved game in the configuration file, and a second start that continues exactly that game.
// Once silent, once with every sound recorded by openal-soft's wave writer, where the win chime
// has to be found.
//
// The program tells where its hint arrow points when MORVIK_TRACE_HINT=1 (board rows and columns
// on standard error, with the board itself); everything else is read from the screen and the
// configuration file. Every wait is a poll with a generous limit, and the process is killed when
// the test ends early, so a stuck program fails the test instead of hanging it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>


#include "app/wx_settings_store.h"
#include "core/game_history.h"
#include "core/records.h"
#include "chime_search.h"
#include "desktop.h"
#include "support/fake_clock.h"
#include "support/toolkit_base.h"

namespace morvik {
namespace {

using namespace test;

const std::string kDataFolder = MORVIK_TEST_DATA_FOLDER;
constexpr int kSize = 3;

// ---- what the program reports with MORVIK_TRACE_HINT=1 ----

struct BoardLine {
    long moves = -1, seconds = -1;
    bool won = false;
    std::vector<int> cells;  // row 0 first
    int at(int row, int col) const { return cells.at(std::size_t(row * kSize + col)); }
};

struct HintLine {
    int kind = 0;  // 0: none
    int fromRow = 0, fromCol = 0, toRow = 0, toCol = 0;
    bool operator==(const HintLine&) const = default;
};

struct Trace {
    std::vector<BoardLine> boards;
    std::vector<HintLine> hints;
};

Trace readTrace(const std::string& text) {
    Trace trace;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word == "board") {
            BoardLine b;
            int won = 0, n = 0;
            if (!(in >> b.moves >> b.seconds >> won >> n) || n != kSize) continue;
            b.won = won == 1;
            for (int v; in >> v;) b.cells.push_back(v);
            if (b.cells.size() == std::size_t(n * n)) trace.boards.push_back(b);
        } else if (word == "hint") {
            HintLine h;
            std::string kind;
            in >> kind;
            if (kind != "none" && !(std::istringstream(kind) >> h.kind && in >> h.fromRow >> h.fromCol >> h.toRow >> h.toCol))
                continue;
            trace.hints.push_back(h);
        }
    }
    return trace;
}

// ---- the saved game's text: size, goal, current and start boards, seconds, moves ----

struct SavedGame {
    std::vector<int> goal, current, start;
    long seconds = -1, moves = -1;
};

std::optional<SavedGame> parseSavedGame(const std::string& text) {
    std::istringstream in(text);
    int n = 0;
    if (!(in >> n) || n != kSize) return std::nullopt;
    SavedGame saved;
    for (std::vector<int>* board : {&saved.goal, &saved.current, &saved.start}) {
        int size = 0;
        if (!(in >> size) || size != n) return std::nullopt;
        // The rows are written bottom row first.
        std::vector<int> rows(std::size_t(n * n));
        for (int r = n - 1; r >= 0; --r)
            for (int c = 0; c < n; ++c)
                if (!(in >> rows[std::size_t(r * n + c)])) return std::nullopt;
        *board = rows;
    }
    if (!(in >> saved.seconds >> saved.moves)) return std::nullopt;
    return saved;
}

// ---- one run of the program ----

struct Options {
    bool recordSound = false;
};

class Player {
public:
    explicit Player(const Options& o) : options(o) {
        std::filesystem::create_directories(home / "config");
        // The music would cover the effects in the recording: the player has switched it off.
        if (options.recordSound) {
            WxSettingsStore store(configFile());
            store.writeBool("MusicOn", false);
            store.flush();
        }
        if (options.recordSound)
            std::ofstream(home / "alsoft.conf") << "[general]\ndrivers = wave\nchannels = mono\nfrequency = 44100\n"
                                                << "output-limiter = false\n[wave]\nfile = " << recording() << "\n";
    }

    std::string configFile() const { return (home / "config/MorvikAppDemo.conf").string(); }
    std::string recording() const { return (home / "sound.wav").string(); }
    // MORVIK_E2E_SHOTS=folder keeps the pictures the test takes, for looking at them.
    std::string picture(const std::string& name) const {
        const char* keep = std::getenv("MORVIK_E2E_SHOTS");
        const std::string tag = options.recordSound ? "sound-" : "silent-";
        if (keep && *keep) return (std::filesystem::path(keep) / (tag + name + ".png")).string();
        return (logs / (name + ".png")).string();
    }

    std::unique_ptr<Process> start(const std::string& tag) const {
        std::map<std::string, std::string> env{{"HOME", home.str()},
                                               {"XDG_CONFIG_HOME", (home / "config").string()},
                                               {"TMPDIR", temp.str()},
                                               {"MORVIK_ABORT_ON_ASSERT", "1"},
                                               {"MORVIK_TRACE_HINT", "1"},
                                               // Every game of the evening draws the same board.
                                               {"MORVIK_SEED", std::to_string(kTestSeed)},
                                               {"GDK_BACKEND", "x11"}};
        if (options.recordSound) {
            env["ALSOFT_CONF"] = (home / "alsoft.conf").string();
            env["ALSOFT_DRIVERS"] = "wave";
        } else {
            env["ALSOFT_DRIVERS"] = "null";
        }
        return std::make_unique<Process>(std::vector<std::string>{MORVIK_TEST_PROGRAM}, env, logs.path(), tag);
    }

    Options options;
    TempDir home, temp, logs;
};

// The main window's places on the screen: the board and the panel pieces the test touches.
struct MainWindow {
    std::string id;
    Rect window, board, hintButton, redoButton, bonus, menu, moves;

    static MainWindow find(const std::string& id) {
        const auto layout = readLayout(kDataFolder + "/MV3/prozori-shaped.dat");
        MainWindow w;
        w.id = id;
        w.window = windowRect(id);
        auto place = [&](const char* key) {
            const auto found = layout.find(key);
            if (found == layout.end()) return Rect{};
            Rect r = found->second;
            r.x += w.window.x, r.y += w.window.y;
            return r;
        };
        w.board = place("frame:");
        w.hintButton = place("hint:");
        w.redoButton = place("redo:");
        w.bonus = place("bonus:");
        w.menu = place("menu:");
        w.moves = place("moves:");
        return w;
    }
    // The cells without the frame's edge, whose colour follows the keyboard focus.
    Rect cells() const { return {board.x + 12, board.y + 12, board.width - 24, board.height - 24}; }
    int cellX(int col) const { return board.x + col * board.width / kSize + board.width / kSize / 2; }
    int cellY(int row) const { return board.y + row * board.height / kSize + board.height / kSize / 2; }
    // A place of the window's own background where the pointer touches nothing.
    void parkPointer() const { xdo("mousemove " + std::to_string(window.x + 4) + " " + std::to_string(window.y + 4)); }
    // The exit strip is the last of the menu's four; the strips show while the pointer is over it.
    void chooseExit() const {
        xdo("mousemove " + std::to_string(menu.centreX()) + " " + std::to_string(menu.centreY()));
        sleepMs(600);
        clickAt(menu.centreX(), menu.y + menu.height * 7 / 8);
    }
};

class Session {
public:
    Session(Player& p, const std::string& tag) : player(p), game(p.start(tag)) {}

    Trace trace() const { return readTrace(game->errors()); }
    std::optional<BoardLine> board() const {
        const Trace t = trace();
        if (t.boards.empty()) return std::nullopt;
        return t.boards.back();
    }
    HintLine hint() const {
        const Trace t = trace();
        return t.hints.empty() ? HintLine{} : t.hints.back();
    }
    std::string diagnostics() const { return "\n--- program's error output (tail) ---\n" + tail(game->errors()); }

    // The start screen: the intro plays, Space ends it, the name is typed, a button is clicked.
    void chooseOnStartScreen(const std::string& name, const char* buttonKey) {
        std::string screen;
        ASSERT_TRUE(waitUntil([&] { return !(screen = visibleWindow(game->pid)).empty(); }, 60)) << diagnostics();
        const Rect r = windowRect(screen);
        ASSERT_FALSE(r.empty());
        // Moving pictures: two looks at the screen a moment apart differ while the intro runs.
        sleepMs(800);
        bool moving = false;
        for (int attempt = 0; attempt < 6 && !moving; ++attempt) {
            grab(player.picture("intro-a"), r);
            sleepMs(300);
            grab(player.picture("intro-b"), r);
            moving = pictureDifference(player.picture("intro-a"), player.picture("intro-b")) > 0.002;
        }
        EXPECT_TRUE(moving) << "the intro plays";
        xdo("windowfocus --sync " + screen);
        xdo("mousemove --window " + screen + " 30 30");
        xdo("key space");
        sleepMs(300);
        xdo("type --delay 80 " + name);
        sleepMs(400);
        const auto layout = readLayout(kDataFolder + "/prozori-start.dat");
        ASSERT_TRUE(layout.count(buttonKey));
        const Rect button = layout.at(buttonKey);
        clickAt(r.x + button.centreX(), r.y + button.centreY());
        ASSERT_TRUE(waitUntil([&] { return !(mainId = mainWindowOf(game->pid)).empty(); }, 60))
            << "the main window follows the start screen" << diagnostics();
        sleepMs(500);
        main = MainWindow::find(mainId);
        ASSERT_FALSE(main.board.empty()) << "the size-3 layout has a board frame";
    }

    // One hinted move carried out with the pointer; asks for a hint first when none shows.
    // False when nothing happened on the board within the time.
    bool playHintedMove() {
        HintLine shown = hint();
        for (int ask = 0; ask < 3 && shown.kind == 0; ++ask) {
            clickAt(main.hintButton.centreX(), main.hintButton.centreY());
            waitUntil([&] { return (shown = hint()).kind != 0 || board().value_or(BoardLine{}).won; }, 20);
        }
        const std::optional<BoardLine> before = board();
        if (shown.kind == 0 || !before || before->won) return false;
        if (shown.kind == 2) {
            // The swap: a double click on the free cell.
            xdo("mousemove " + std::to_string(main.cellX(shown.fromCol)) + " " + std::to_string(main.cellY(shown.fromRow)));
            sleepMs(200);
            xdo("click --repeat 2 --delay 90 1");
        } else {
            // The line moves by the arrow's one step or more; on the board's own picture the drag
            // has to stay inside the frame, so a step over the edge goes the other way round.
            auto inside = [](int from, int to) {
                int step = to - from;
                if (step > kSize / 2) step -= kSize;
                if (-step > kSize / 2) step += kSize;
                int target = from + step;
                if (target < 0) target += kSize;
                if (target >= kSize) target -= kSize;
                return target;
            };
            HintLine step = shown;
            // A press on the free cell would move the whole board: another cell of the same line
            // moves the line alike (the line holds the free cell, so the press stays a line drag).
            if (before->at(step.fromRow, step.fromCol) == 0) {
                const bool rowSlide = step.fromRow == step.toRow;
                const int shift = rowSlide ? 1 : 0, down = rowSlide ? 0 : 1;
                step.fromRow = (step.fromRow + down) % kSize, step.toRow = (step.toRow + down) % kSize;
                step.fromCol = (step.fromCol + shift) % kSize, step.toCol = (step.toCol + shift) % kSize;
            }
            const int toRow = step.fromRow == step.toRow ? step.fromRow : inside(step.fromRow, step.toRow);
            const int toCol = step.fromCol == step.toCol ? step.fromCol : inside(step.fromCol, step.toCol);
            dragPointer(main.cellX(step.fromCol), main.cellY(step.fromRow), main.cellX(toCol), main.cellY(toRow));
        }
        const HintLine was = shown;
        return waitUntil(
            [&] {
                const auto now = board();
                return now && (now->cells != before->cells || now->moves != before->moves || now->won || hint() != was);
            },
            20);
    }

    // Quits through the menu's exit strip, then leaves the exit screen with a click.
    void quitFromMenu() {
        // The strips show once the pointer has rested on the menu: a click that came before
        // them is tried again.
        bool closed = false;
        for (int attempt = 0; attempt < 4 && !closed; ++attempt) {
            main.chooseExit();
            exitChosen = std::chrono::steady_clock::now();
            closed = waitUntil([&] { return mainWindowOf(game->pid).empty(); }, attempt < 3 ? 10 : 60);
        }
        ASSERT_TRUE(closed) << "the exit strip closes the main window" << diagnostics();
        std::string exitScreen;
        ASSERT_TRUE(waitUntil([&] { return !(exitScreen = visibleWindow(game->pid)).empty() || !game->running(); }, 60));
        ASSERT_FALSE(exitScreen.empty()) << "the exit screen shows" << diagnostics();
        sleepMs(1500);
        const Rect r = windowRect(exitScreen);
        // A corner: away from the web, friend and credits buttons.
        for (int attempt = 0; attempt < 5 && game->running(); ++attempt) {
            clickAt(r.x + 20, r.y + 20);
            waitUntil([&] { return !game->running(); }, 10);
        }
        EXPECT_EQ(game->wait(std::chrono::seconds(30)), 0) << "a click closes the exit screen" << diagnostics();
        ended = std::chrono::steady_clock::now();
    }

    static std::string tail(const std::string& text) {
        return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
    }

    Player& player;
    std::unique_ptr<Process> game;
    std::string mainId;
    MainWindow main;
    std::chrono::steady_clock::time_point exitChosen, ended;
};

void playEvening(const Options& options) {
    Player player(options);
    const std::string name = "walker", key = "WALKER";
    std::string boardBeforeQuit, movesBeforeQuit;
    BoardLine lastSeen;
    double exitScreenSeconds = 0;  // from the menu's exit to the end of the program
    int wins = 0;
    {
        Session s(player, "first");
        s.chooseOnStartScreen(name, "new_game:");
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(waitUntil([&] { return s.board().has_value(); }, 20)) << "the trace is on" << s.diagnostics();
        const BoardLine fresh = *s.board();
        EXPECT_EQ(fresh.moves, 0);
        EXPECT_FALSE(fresh.won);

        s.main.parkPointer();
        ASSERT_TRUE(grabStill(player.picture("panel-playing"), s.main.bonus));

        // Follow the hints to the win. Size 3 takes a handful of moves; the bound only stops a
        // game that goes nowhere.
        int played = 0;
        while (!s.board()->won && played < 60) {
            ASSERT_TRUE(s.playHintedMove()) << "move " << played << ": the hinted move changes the game"
                                            << s.diagnostics();
            ++played;
        }
        ASSERT_TRUE(s.board()->won) << "won within " << played << " hinted moves" << s.diagnostics();
        const BoardLine won = *s.board();
        EXPECT_GT(won.moves, 0);

        // The flash runs on the board and the bonus panel shows the score.
        s.main.parkPointer();
        sleepMs(300);
        ASSERT_TRUE(grab(player.picture("flash-a"), s.main.board));
        // The flash turns its picture over in its own time (it counts frames): look until it has.
        EXPECT_TRUE(waitUntil(
            [&] {
                return grab(player.picture("flash-b"), s.main.board) &&
                       pictureDifference(player.picture("flash-a"), player.picture("flash-b")) > 0.002;
            },
            10, 150))
            << "the board flashes";
        ASSERT_TRUE(grab(player.picture("panel-bonus"), s.main.bonus));
        EXPECT_GT(pictureDifference(player.picture("panel-playing"), player.picture("panel-bonus")), 0.02)
            << "the bonus panel shows the score";

        // A click on the board starts the next game; then one hinted move. A size-3 game can be
        // one move from its goal: such a move wins again, and the next game is tried instead.
        wins = 1;
        sleepMs(1000);  // the chime rings out before anything else is heard
        for (int attempt = 0; attempt < 5; ++attempt) {
            std::vector<int> previous = s.board()->cells;
            clickAt(s.main.cellX(1), s.main.cellY(1));
            ASSERT_TRUE(waitUntil(
                [&] {
                    const auto b = s.board();
                    return b && !b->won && b->moves == 0;
                },
                20))
                << "a click starts the next game" << s.diagnostics();
            EXPECT_NE(s.board()->cells, previous);
            ASSERT_TRUE(s.playHintedMove()) << s.diagnostics();
            ASSERT_TRUE(waitUntil([&] { return s.board()->moves == 1; }, 20)) << "one move made" << s.diagnostics();
            if (!s.board()->won) break;
            ++wins;
            sleepMs(500);
        }
        ASSERT_FALSE(s.board()->won);

        // The screen as it is left: the board and the move counter. The redo button with nothing
        // to redo only puts the hint away, so the arrow does not cover the board.
        clickAt(s.main.redoButton.centreX(), s.main.redoButton.centreY());
        EXPECT_TRUE(waitUntil([&] { return s.hint().kind == 0; }, 10)) << "the hint goes" << s.diagnostics();
        EXPECT_EQ(s.board()->moves, 1) << s.diagnostics();
        s.main.parkPointer();
        EXPECT_TRUE(grabStill(player.picture("board-left"), s.main.cells())) << "the hover wobble settles";
        EXPECT_TRUE(grabStill(player.picture("moves-left"), s.main.moves));
        lastSeen = *s.board();
        s.quitFromMenu();
        exitScreenSeconds = std::chrono::duration<double>(s.ended - s.exitChosen).count();
    }
    if (::testing::Test::HasFatalFailure()) return;

    // The configuration file: one win in the player's statistics of BASIC size 3, and the game
    // left on the board as the saved game.
    SavedGame saved;
    {
        WxSettingsStore store(player.configFile());
        EXPECT_EQ(store.readLong(key + "/MV3/BASIC/TotalWins", -1), wins);
        EXPECT_EQ(store.readLong(key + "/MV3/BASIC/TotalLoses", 0), 0);
        EXPECT_GT(store.readLong(key + "/MV3/BASIC/BestWin", 0), 0);
        // Every game won is in the player's history with the description of its board, and
        // the records of its size and type are set.
        const std::vector<PlayedGame> history = readHistory(store, key);
        EXPECT_EQ(history.size(), static_cast<std::size_t>(wins));
        for (const PlayedGame& game : history) {
            EXPECT_TRUE(game.won && game.size == 3 && game.type == BASIC && game.moves > 0) << playedGameText(game);
            EXPECT_EQ(game.seed, kTestSeed) << playedGameText(game);
        }
        const Records records = readRecords(store, recordsPrefix(key, 3, BASIC));
        EXPECT_TRUE(records.bestTime && records.fewestMoves && records.bestScore);
        std::string text;
        ASSERT_TRUE(store.readString(key + "/OldGameData", text)) << "the game in progress is saved";
        const auto parsed = parseSavedGame(text);
        ASSERT_TRUE(parsed) << text;
        saved = *parsed;
        EXPECT_EQ(saved.current, lastSeen.cells) << "the board as left";
        EXPECT_EQ(saved.moves, 1);
        EXPECT_GE(saved.seconds, lastSeen.seconds);
    }

    // The win chime in what the first run played; the second run, without a win, is the
    // control: other effects resemble the chime far less.
    const Wave chime = firstChannelOf(kDataFolder + "/4-5.wav");
    // The winning move also plays the slide, the finished line and the finished hint, all at
    // once with the chime's loudest part: only the chime's ringing end, after the longest of
    // them, is heard alone.
    std::size_t overlapped = 0;
    for (const char* effect : {"/4-3.wav", "/4-4.wav", "/7-2.wav"})
        overlapped = std::max(overlapped, firstChannelOf(kDataFolder + effect).samples.size());
    overlapped += std::size_t(chime.rate / 10);
    ASSERT_LT(overlapped + 20000, chime.samples.size()) << "the chime rings on after the other effects";
    const std::vector<float> chimeEnd(chime.samples.begin() + std::ptrdiff_t(overlapped), chime.samples.end());
    auto chimeInRecording = [&](const char* tag, double exitSeconds) {
        if (const char* keep = std::getenv("MORVIK_E2E_SHOTS"); keep && *keep) {
            std::error_code ignored;
            std::filesystem::copy_file(player.recording(), std::filesystem::path(keep) / (std::string(tag) + ".wav"),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        }
        Wave recording = firstChannelOf(player.recording());
        // The exit screen plays the music: the search ends where the exit was chosen (the wave
        // writer keeps pace with the clock), with a second to spare.
        const auto tail = std::size_t((exitSeconds + 1.0) * std::max(recording.rate, 0));
        recording.samples.resize(recording.samples.size() > tail ? recording.samples.size() - tail : 0);
        EXPECT_EQ(recording.rate, chime.rate) << "the device runs at the sounds' own rate";
        EXPECT_GT(recording.samples.size(), chime.samples.size()) << "the wave writer recorded the " << tag;
        const Match m = findSound(recording.samples, chimeEnd);
        std::fprintf(stderr, "%s: the win chime's end fits best at %.2f s: correlation %.3f, level %.3f\n", tag,
                     double(m.offset) / std::max(recording.rate, 1), m.correlation, m.share);
        return m;
    };
    if (options.recordSound) {
        ASSERT_GT(chime.samples.size(), 10000u);
        const Match won = chimeInRecording("recording-won", exitScreenSeconds);
        EXPECT_GT(won.correlation, 0.4) << "the win chime is in the recording";
        EXPECT_GT(won.share, 0.02) << "and audible";
    }

    // The same name again: the last-game button brings back that board, time and move count.
    {
        Session s(player, "second");
        s.chooseOnStartScreen(name, "last_game:");
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (const BoardLine& b : s.trace().boards)
                    if (b.cells == saved.current) return true;
                return false;
            },
            20))
            << "the saved board comes back" << s.diagnostics();
        const Trace t = s.trace();
        const BoardLine& back =
            *std::find_if(t.boards.begin(), t.boards.end(), [&](const BoardLine& b) { return b.cells == saved.current; });
        EXPECT_EQ(back.moves, saved.moves);
        // The clock runs once a move exists, so it may have ticked once before the first look.
        EXPECT_GE(back.seconds, saved.seconds);
        EXPECT_LE(back.seconds, saved.seconds + 1);
        EXPECT_FALSE(back.won);

        s.main.parkPointer();
        EXPECT_TRUE(grabStill(player.picture("board-back"), s.main.cells()));
        EXPECT_TRUE(grabStill(player.picture("moves-back"), s.main.moves));
        const double boardChange = pictureDifference(player.picture("board-left"), player.picture("board-back"));
        const double movesChange = pictureDifference(player.picture("moves-left"), player.picture("moves-back"));
        EXPECT_GE(boardChange, 0);
        // One cell can come back a shade lighter than it was left (the last-moved cell's
        // highlight, about 0.02 of the picture); a board with cells in other places differs
        // by far more.
        EXPECT_LT(boardChange, 0.03) << "the board looks as it was left";
        EXPECT_GE(movesChange, 0);
        EXPECT_LT(movesChange, 0.02) << "the move counter shows the same count";
        s.quitFromMenu();
        if (options.recordSound) {
            const Match none = chimeInRecording("recording-continued",
                                                std::chrono::duration<double>(s.ended - s.exitChosen).count());
            EXPECT_LT(none.correlation, 0.25) << "no win, no chime";
        }
    }
}

TEST(PlayThrough, WinQuitAndContinue) { playEvening({.recordSound = false}); }

TEST(PlayThrough, WinQuitAndContinueWithSoundsRecorded) { playEvening({.recordSound = true}); }

} // namespace
} // namespace morvik
