#include <gtest/gtest.h>
#include "core/play_move.h"

#include "test_support.h"

namespace morvik {
namespace {

class Scoring : public ::testing::Test, public test::GameFixture {
protected:
    // A size-3 game solved with the given counts, evaluated as after a move.
    void winSizeThree(std::int32_t type, std::uint32_t moves, std::uint32_t seconds) {
        game.gameType = type;
        game.newGame(3);
        // Has to follow newGame, which sets up the goal for size 3; the copy makes the board a
        // solved one.
        game.currentBoard = game.targetBoard;
        game.movesCount = moves;
        game.secondsCount = seconds;
        game.moveMade = true;
        game.evaluate(false);
    }
};

TEST_F(Scoring, SizeThreeBasicWinInFourMovesAndTenSeconds) {
    winSizeThree(BASIC, 4, 10);
    EXPECT_EQ(game.points, 12u);
    EXPECT_EQ(game.basicPoints, 120);
    EXPECT_EQ(game.timeBonus, 10);
    EXPECT_EQ(game.movesBonus, 30);
    EXPECT_TRUE(game.wonFlag);
    EXPECT_EQ(host.wins, 1) << "the win is told to the view, which shows the bonus card";
    EXPECT_FALSE(game.moveMade);
    EXPECT_TRUE(!game.history.canUndo() && !game.history.canRedo());
    EXPECT_EQ(host.sounds.back(), SoundId::Win);
    EXPECT_EQ(store->readLong("/MV3/BASIC/TotalWins", 0), 1);
    EXPECT_EQ(store->readLong("/MV3/BASIC/BestWin", 0), 160);
}

// Every game type's win is told to the view once, and the rules leave the panel shown to the
// view; a move that solves nothing tells nothing.
TEST_F(Scoring, AWinOfEveryTypeIsToldToTheViewOnce) {
    game.newGame(3);
    game.moveMade = true;
    game.evaluate(false);
    EXPECT_FALSE(game.wonFlag);
    EXPECT_EQ(host.wins, 0) << "an unsolved board";
    for (std::int32_t type : {BASIC, HIDDEN, FIXED, ZEN}) {
        host.wins = 0;
        game.wonFlag = false;
        winSizeThree(type, 4, 10);
        EXPECT_EQ(host.wins, 1) << "type " << type;
        EXPECT_EQ(game.panelMode, PANEL_GAME) << "type " << type;
    }
}

// Without any host or window attached the rules still score and end a game.
TEST(ScoringWithoutView, AWinIsScoredWithNoHostAttached) {
    test::FakeClock clock;
    GameState game(clock);
    game.fillScoreTables();
    game.newGame(3);
    game.currentBoard = game.targetBoard;
    game.movesCount = 4;
    game.secondsCount = 10;
    game.moveMade = true;
    game.evaluate(false);
    EXPECT_TRUE(game.wonFlag);
    EXPECT_EQ(game.points, 12u);
}

TEST_F(Scoring, TheSameWinAsZenScoresItsLines) {
    winSizeThree(ZEN, 4, 10);
    EXPECT_EQ(game.points, 4u);
    EXPECT_EQ(game.basicPoints, 40);
}

TEST_F(Scoring, AWinBeforeTheFirstSecondDividesByOneSecond) {
    winSizeThree(FIXED, 1, 0);
    // T = trunc(2.4 / 1 * 0.5 * 12) = 14, M = trunc(2.4 / 1 * 0.5 * 12) = 14, k = 15.1; a line
    // of 3 is worth trunc(3 * 15.1) = 45, four of them 180; the card's rows add up to the score.
    EXPECT_EQ(game.movesBonus, 211);
    EXPECT_EQ(game.timeBonus, 211);
    EXPECT_EQ(game.basicPoints, 180);
    EXPECT_EQ(store->readLong("/MV3/FIXED/BestWin", 0), 602);
}

TEST_F(Scoring, SoundsOffKeepsTheWinSilent) {
    game.switches.sounds = false;
    winSizeThree(BASIC, 4, 10);
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(Scoring, ShapeTestReadsLinesRelativeToTheFreeCell) {
    game.newGame(5);
    game.currentBoard = game.targetBoard;
    // Rows and columns wrap round, so the free cell leaves the centre but the lines keep their
    // places relative to it.
    game.currentBoard.rotateAllRows(2).rotateAllColumns(1);
    EXPECT_TRUE(game.evaluate(true)) << "a translated goal is still solved";

    // Swap two whole colour classes: every line is still single-coloured.
    game.currentBoard = game.targetBoard;
    // Both replacements happen in one expression on the old value, so a 2 that became 3 is not
    // turned back.
    for (auto& row : game.currentBoard.rows)
        for (int& v : row) v = v == 2 ? 3 : v == 3 ? 2 : v;
    EXPECT_TRUE(game.evaluate(true));
    EXPECT_EQ(game.groupColours.at(3), game.colourFor(2)) << "the held value maps to the goal's colour";
    EXPECT_TRUE(game.unmatchedValues.empty());
}

TEST_F(Scoring, CompletionCountsEqualPairsOfEveryLine) {
    game.newGame(3);
    game.currentBoard = game.targetBoard;
    game.currentBoard.rotateRow(1, 0);  // row 0 "2 1 3" becomes "3 2 1"
    game.evaluate(true);
    // Lines of size 3 have one pair each: values 1 (centre column) and 2, 3 lose their pair.
    EXPECT_DOUBLE_EQ(game.completion, 1.0 / 4.0);
    // One of four pairs is left, so a quarter of the solved board's 12 points remains.
    EXPECT_EQ(game.points, 3u);
    EXPECT_EQ(game.unmatchedValues, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(game.solved);
}

TEST_F(Scoring, UndoAndRedoWalkTheHistory) {
    game.newGame(3);
    const Matrix start = game.currentBoard;
    playMove(game, Move::row(0, 1));
    const Matrix moved = game.currentBoard;

    game.undo();
    EXPECT_EQ(game.currentBoard, start);
    EXPECT_FALSE(game.moveMade) << "undoing back to the start counts no loss later";
    game.redo();
    EXPECT_EQ(game.currentBoard, moved);
    EXPECT_TRUE(game.moveMade);
    EXPECT_EQ(game.history.undoEntries().size(), 1u);
}

TEST_F(Scoring, GameClockRunsFromTheFirstMoveUntilSolved) {
    game.newGame(3);
    clock.advanceMs(5000);
    game.frameUpdate(-1, -1);
    EXPECT_EQ(game.secondsCount, 0u) << "no move yet";
    game.movesCount = 1;
    game.frameUpdate(-1, -1);
    EXPECT_EQ(game.secondsCount, 1u) << "a long pause counts one second";
    // The next second is measured from the frame that counted the last one; the other four seconds
    // of the pause are not carried over.
    clock.advanceMs(1000);
    game.frameUpdate(-1, -1);
    EXPECT_EQ(game.secondsCount, 1u) << "a second lasts more than 1000 ms";
    clock.advanceMs(1);
    game.frameUpdate(-1, -1);
    EXPECT_EQ(game.secondsCount, 2u);
    game.solved = true;
    clock.advanceMs(3000);
    game.frameUpdate(-1, -1);
    EXPECT_EQ(game.secondsCount, 2u);
}

TEST_F(Scoring, FrameUpdateRestartsTheMusicWhileItIsOn) {
    game.newGame(3);
    game.frameUpdate(-1, -1);
    EXPECT_EQ(host.musicStarts, 1);
    game.frameUpdate(-1, -1);
    EXPECT_EQ(host.musicStarts, 1);
    host.musicIsPlaying = false;
    game.switches.music = false;
    game.frameUpdate(-1, -1);
    EXPECT_EQ(host.musicStarts, 1);
}

TEST_F(Scoring, TheAutomaticHintFiresOnceAfterItsDelay) {
    game.newGame(3);
    game.switches.autoHint = true;
    game.hintTimer.start(3, clock.nowMs());
    clock.advanceMs(3000);
    game.checkHintTimer();
    EXPECT_TRUE(host.commands.empty()) << "exactly the delay is not yet more than it";
    clock.advanceMs(1);
    game.checkHintTimer();
    game.checkHintTimer();
    EXPECT_EQ(host.commands, (std::vector<int>{CMD_HINT}));

    for (auto [panel, on, busy] : {std::tuple{PANEL_BONUS, true, false}, {PANEL_GAME, false, false}, {PANEL_GAME, true, true}}) {
        host.commands.clear();
        game.panelMode = panel;
        game.switches.autoHint = on;
        host.busy = busy;
        game.hintTimer.start(1, clock.nowMs());
        clock.advanceMs(1001);
        game.checkHintTimer();
        EXPECT_TRUE(host.commands.empty());
        EXPECT_TRUE(game.hintTimer.fired);
    }
}

} // namespace
} // namespace morvik
