// Watching a replay in the real main window: the won game's moves played on the board at
// their pace to the won board, with pause and steps on the board's keys, while the game, its
// statistics and its saved game stay as they were; a press or a new game ends it; a replay
// file is saved and watched, a damaged one told by name with the game in play kept.
#include <fstream>

#include "app/play_keys.h"
#include "core/game_code.h"
#include "core/game_replay.h"
#include "core/key_table.h"
#include "core/new_game.h"
#include "core/play_move.h"
#include "hud/command_menu.h"
#include "main_window_fixture.h"
#include "support/file_contents.h"
#include "tools/solve/hint_player.h"

namespace morvik::mainwindow_test {
namespace {

class ReplayWindowTest : public MainWindowTest {
protected:
    // Wins a 5 × 5 game in the window by the moves the hints lead to, played through the one
    // function every move of the game takes.
    void winAGame() {
        const GameDesc desc{5, BASIC, 1'700'000'074};
        solve::HintPlayer solver;
        solver.newGame(desc.size, desc.type, desc.seed);
        ASSERT_EQ(solver.play(2000).outcome, solve::HintPlayer::Outcome::Solved);
        const std::optional<Replay> solution = replayOfGame(solver.game);
        ASSERT_TRUE(solution);
        app.game.playGame(desc);
        pumpUntil([&] { return board()->texturesReady(); });
        for (const Move& move : solution->moves) playMove(app.game, move);
        ASSERT_TRUE(app.game.wonFlag);
        moves = solution->moves;
        wonBoard = app.game.currentBoard;
        settle();
    }
    // The board's keys as the main window hands them on.
    void press(int key) {
        const KeyBinding* binding = keyBindingFor(key, false, false);
        ASSERT_NE(binding, nullptr);
        runKey(app, *binding, false);
    }
    std::string configText() {
        app.game.flushStore(StoreWrite::Settings);
        return test::readText(MainWindowEnvironment::scratch() + "/config/MorvikAppDemo.conf");
    }
    const ReplayPlayer& watching() const { return *board()->replayPlayer(); }
    // The strip along the bottom of the board, where the replay's line is drawn.
    static LayoutRect bottomBand(const Frame& f) { return {0, f.height - f.height / 20, f.width, f.height / 20}; }
    // The share of the strip's pixels that are light (the band behind the line).
    static double lightShare(const Frame& f) {
        const LayoutRect r = bottomBand(f);
        long light = 0;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                const auto p = f.at(x, y);
                if (p[0] + p[1] + p[2] > 600) ++light;
            }
        return double(light) / double(std::max(r.width * r.height, 1));
    }
    std::vector<Move> moves;
    Matrix wonBoard;
};

TEST_F(ReplayWindowTest, TheWonGamesReplayReachesTheWonBoardAndChangesNothingTheGameKeeps) {
    winAGame();
    ASSERT_TRUE(menuEntryCanAct(app.game, CMD_WATCH_REPLAY));
    app.game.saveGame();
    const std::string before = configText();
    const Frame won = nextFrameOf(board());

    app.runCommand(CMD_WATCH_REPLAY);
    ASSERT_TRUE(board()->replayShown());
    EXPECT_EQ(watching().board(), morvik::newGame(*app.game.gameDesc).start);
    const Frame replayStart = nextFrameOf(board());
    // The line lies on a light band over the bottom row, in the font's dark ink.
    EXPECT_GT(lightShare(replayStart), 0.5) << "the band is drawn";
    EXPECT_LT(lightShare(won), 0.5);
    EXPECT_GT(replayStart.darkPixels(bottomBand(replayStart)), 0) << "the line is written";
    press(KEY_UP);
    press(KEY_UP);  // 4×
    EXPECT_EQ(watching().speed(), 4);
    // Every frame drawn notes the move the replay showed in it.
    std::size_t drawnAt = 0;
    board()->beforeSwap = [&] {
        if (board()->replayShown()) drawnAt = watching().movesShown();
    };
    ASSERT_TRUE(pumpUntil([&] { return watching().finished(); }, 60000)) << watching().movesShown();
    // The last move is drawn by itself, though nothing moves any more.
    EXPECT_TRUE(pumpUntil([&] { return drawnAt == moves.size(); }, 5000)) << drawnAt;
    board()->beforeSwap = nullptr;
    EXPECT_EQ(watching().moveCount(), moves.size());
    EXPECT_EQ(watching().board(), wonBoard);
    screenshot("replay-finished");

    EXPECT_TRUE(app.game.wonFlag);
    EXPECT_EQ(app.game.currentBoard, wonBoard);
    app.game.saveGame();
    EXPECT_EQ(configText(), before) << "statistics, records, history and saved game as they were";

    // A press on the board ends the replay and starts nothing.
    const wxPoint onBoard = cellCentre(1, 1);
    moveTo(onBoard, board());
    sim.MouseDown();
    pump(40);
    releaseButton();
    EXPECT_FALSE(board()->replayShown());
    EXPECT_TRUE(app.game.wonFlag);
    EXPECT_EQ(app.game.currentBoard, wonBoard);
}

TEST_F(ReplayWindowTest, SpaceHoldsTheReplayAndLeftAndRightStepIt) {
    winAGame();
    app.runCommand(CMD_WATCH_REPLAY);
    ASSERT_TRUE(board()->replayShown());
    press(KEY_SPACE);
    EXPECT_TRUE(watching().paused());
    // Held: frames go by and no move is taken.
    const std::uint64_t frames = board()->framesDrawn;
    for (int i = 0; i < 5; ++i) nextFrameOf(board());
    EXPECT_GE(board()->framesDrawn, frames + 5);
    EXPECT_EQ(watching().movesShown(), 0u);

    const ColourGroups goalLines = colourGroupsOf(app.game.targetBoard);
    Matrix expected = morvik::newGame(*app.game.gameDesc).start;
    press(KEY_RIGHT);
    press(KEY_RIGHT);
    applyMoveTo(expected, moves[0], goalLines);
    Matrix second = expected;
    applyMoveTo(second, moves[1], goalLines);
    EXPECT_EQ(watching().board(), second);
    press(KEY_LEFT);
    EXPECT_EQ(watching().board(), expected);
    EXPECT_EQ(watching().movesShown(), 1u);
    screenshot("replay-paused");
    // Space again goes on from there.
    press(KEY_SPACE);
    EXPECT_FALSE(watching().paused());
    ASSERT_TRUE(pumpUntil([&] { return watching().movesShown() >= 2; }, 10000));
    // The game beneath never moved.
    EXPECT_EQ(app.game.currentBoard, wonBoard);

    // A new game ends the replay.
    app.runCommand(CMD_NEW_GAME_3);
    pumpUntil([&] { return !board()->replayShown(); }, 10000);
    EXPECT_FALSE(board()->replayShown());
}

TEST_F(ReplayWindowTest, AReplaySavedToAFileIsWatchedFromItAndADamagedOneIsToldByName) {
    winAGame();
    const std::string folder = MainWindowEnvironment::scratch() + "/home/";
    const std::string file = folder + "morvik-" + gameCode(app.game.gameDesc.value()) + ".txt";
    ASSERT_TRUE(app.saveReplayTo(file));
    const ReplayRead read = readReplayFile(file);
    ASSERT_TRUE(read.replay) << read.problem;
    EXPECT_EQ(read.replay->moves, moves);

    // A damaged file: told by name, and the game on show stays, unreplayed.
    const std::string damaged = folder + "damaged.txt";
    std::string text = test::readText(file);
    std::ofstream(damaged, std::ios::binary) << text.substr(0, text.size() / 2);
    EXPECT_FALSE(app.watchReplayFile(damaged));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("'" + damaged + "' is not a replay"), std::string::npos) << messages[0];
    messages.clear();
    EXPECT_FALSE(board()->replayShown());
    EXPECT_TRUE(app.game.wonFlag);
    EXPECT_EQ(app.game.currentBoard, wonBoard);

    // The good file plays its game with the replay over it.
    app.runCommand(CMD_NEW_GAME_3);
    ASSERT_TRUE(app.watchReplayFile(file));
    EXPECT_EQ(app.game.boardSize, 5u);
    ASSERT_TRUE(board()->replayShown());
    EXPECT_EQ(watching().moveCount(), moves.size());
    press(KEY_SPACE);
    nextFrameOf(board());
    EXPECT_TRUE(board()->replayShown()) << "the game it played is the one it covers";
}

} // namespace
} // namespace morvik::mainwindow_test
