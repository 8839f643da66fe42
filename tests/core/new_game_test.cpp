#include <algorithm>
#include "core/play_move.h"

#include <gtest/gtest.h>

#include "core/new_game.h"
#include "test_support.h"

namespace morvik {
namespace {

class NewGame : public ::testing::Test, public test::GameFixture {};

TEST_F(NewGame, StartsShuffledWithTheGoalsPieces) {
    for (std::uint32_t n : {3u, 5u, 7u, 11u, 13u}) {
        game.newGame(n);
        EXPECT_EQ(game.targetBoard, test::goalBoard(n));
        EXPECT_FALSE(game.solved);
        EXPECT_EQ(game.currentBoard, game.startBoard);
        EXPECT_NE(game.currentBoard, game.targetBoard);
        ASSERT_EQ(game.colourGroups.size(), n + 1);
        for (const auto& line : game.colourGroups) EXPECT_EQ(line.size(), n - 1);
        EXPECT_EQ(game.cellAnimations.size(), n);
        EXPECT_EQ(game.secondsCount, 0u);
        EXPECT_EQ(game.movesCount, 0u);
    }
}

TEST_F(NewGame, TheSameSecondGivesTheSameShuffle) {
    game.newGame(7);
    const Matrix first = game.startBoard;
    game.newGame(7);
    EXPECT_EQ(game.startBoard, first);
    // The shuffle depends on the clock's second, so a repeat within one second gives the same
    // start and the next second another.
    clock.seconds += 1;
    game.newGame(7);
    EXPECT_NE(game.startBoard, first);
}

TEST_F(NewGame, HiddenCoversSizeMinusOnePositionsNeverTheCentre) {
    for (std::uint32_t n : {3u, 5u, 13u}) {
        game.boardSize = n;
        game.setGameType(4);  // a raw type value works like the HIDDEN command
        EXPECT_EQ(game.gameType, HIDDEN);
        EXPECT_EQ(game.hiddenCells.size(), n - 1);
        // The centre holds the free cell in the goal, so it is left out of the covered positions.
        EXPECT_FALSE(game.hiddenCells.count({int(n / 2), int(n / 2)}));
    }
}

TEST_F(NewGame, ZenRelabelsTheGoalAndRestartBringsBackTheRelabelledStart) {
    game.boardSize = 5;
    game.setGameType(CMD_TYPE_ZEN);
    const Matrix started = game.currentBoard;
    EXPECT_EQ(game.gameType, ZEN);
    EXPECT_FALSE(game.solved);
    // The relabelled board keeps the goal's shape: each line holds one colour.
    const Matrix centred = game.currentBoard.centredCopy();
    for (const auto& line : game.colourGroups)
        for (const Cell& cell : line)
            EXPECT_EQ(centred.cell(cell.first, cell.second), centred.cell(line[0].first, line[0].second));

    // A move that finishes nothing, then restart: the board the game started with, whose
    // colours lie on lines as ZEN moves and hints expect, evaluated at once.
    playMove(game, Move::row(0, 1));
    game.movesCount = 3;
    game.points = 999;
    game.restart();
    EXPECT_EQ(game.currentBoard, started);
    EXPECT_EQ(game.startBoard, started);
    EXPECT_EQ(game.movesCount, 0u);
    EXPECT_FALSE(game.history.canUndo());
    const Matrix again = game.currentBoard.centredCopy();
    for (const auto& line : game.colourGroups)
        for (const Cell& cell : line)
            EXPECT_EQ(again.cell(cell.first, cell.second), again.cell(line[0].first, line[0].second));
    EXPECT_NE(game.points, 999u) << "restart evaluates the board it brings back";
}

// The start a description makes, drawn twice and for another seed. The relabelling it reports
// is the one on the start board: each of the goal's lines, centred on the free cell, carries it.
TEST(TwoClocks, EachGameReadsTimeFromTheClockItWasGiven) {
    // Two games side by side, as a test and the solve tool keep them: one's clock moving says
    // nothing to the other.
    test::FakeClock early, late;
    late.seconds = early.seconds + 1;
    test::RecordingHost host;
    GameState a{early}, b{late};
    for (GameState* g : {&a, &b}) {
        g->host = &host;
        g->switches.autoHint = true;
        g->newGame(5);
    }
    EXPECT_EQ(a.gameDesc->seed, std::uint32_t(early.seconds));
    EXPECT_EQ(b.gameDesc->seed, std::uint32_t(late.seconds));
    EXPECT_NE(a.currentBoard, b.currentBoard);
    // The automatic hint's delay runs out on a's clock only.
    early.advanceMs(60'000);
    a.checkHintTimer();
    b.checkHintTimer();
    EXPECT_TRUE(a.hintTimer.fired);
    EXPECT_FALSE(b.hintTimer.fired);
}

TEST(NewGameOfADescription, TheSameDescriptionMakesTheSameStart) {
    for (std::uint32_t n : {3u, 5u, 13u})
        for (GameType type : {BASIC, FIXED, HIDDEN, ZEN}) {
            const GameDesc desc{n, type, test::kTestSeed};
            SCOPED_TRACE(describe(desc));
            const auto first = morvik::newGame(desc), again = morvik::newGame(desc);
            EXPECT_EQ(first.goal, test::goalBoard(n));
            EXPECT_EQ(again.start, first.start);
            EXPECT_EQ(again.hidden, first.hidden);
            EXPECT_EQ(again.relabelling, first.relabelling);
            EXPECT_EQ(first.hidden.size(), type == HIDDEN ? n - 1 : 0u);
            EXPECT_EQ(first.relabelling.size(), type == ZEN ? n + 1 : 0u);
            if (type == ZEN) {
                const Matrix centred = first.start.centredCopy();
                const ColourGroups lines = colourGroupsOf(first.goal);
                for (std::size_t g = 0; g < lines.size(); ++g)
                    for (const Cell& cell : lines[g])
                        EXPECT_EQ(centred.cell(cell.first, cell.second), first.relabelling[g]);
            }
            const auto other = morvik::newGame(GameDesc{n, type, test::kTestSeed + 1});
            EXPECT_TRUE(other.start != first.start || other.hidden != first.hidden);
        }
}

TEST(NewGameOfADescription, ATextFormForMessagesAndFailures) {
    EXPECT_EQ(describe(GameDesc{7, HIDDEN, 1700000074}), "7 HIDDEN #1700000074");
    EXPECT_EQ(describe(GameDesc{5, ZEN, 12, 3u}), "5 ZEN #12 level 3");
    EXPECT_EQ(describe(GameDesc{3, 9, 0}), "3 9 #0");
    EXPECT_EQ(GameDesc(5, ZEN, 12, 3u), GameDesc(5, ZEN, 12, 3u));
    EXPECT_NE(GameDesc(5, ZEN, 12, 3u), GameDesc(5, ZEN, 12));
    EXPECT_NE(GameDesc(5, ZEN, 12), GameDesc(5, ZEN, 13));
}

// The clock's second seeds a fresh game; the same second, size and type is the same game.
TEST_F(NewGame, AFreshGameIsSeededFromTheClocksSecond) {
    EXPECT_EQ(freshGameDesc(clock, 7, FIXED), GameDesc(7, FIXED, test::kTestSeed));
    game.gameType = HIDDEN;
    game.newGame(7);
    EXPECT_EQ(game.gameDesc, GameDesc(7, HIDDEN, test::kTestSeed));
    EXPECT_EQ(game.startBoard, morvik::newGame(*game.gameDesc).start);
    EXPECT_EQ(game.hiddenCells, morvik::newGame(*game.gameDesc).hidden);
}

TEST_F(NewGame, GameNameAndDataPath) {
    game.newGame(7);
    game.gameType = ZEN;
    EXPECT_EQ(game.gameName(), "MV7/ZEN/");
    // A type outside the known ones leaves its part of the name empty but keeps both slashes.
    game.gameType = 9;
    EXPECT_EQ(game.gameName(), "MV7//");
    game.tempPath = "/tmp/x";
    EXPECT_EQ(game.dataPath(true), "/tmp/x/");
    EXPECT_EQ(game.dataPath(false), "/tmp/x/MV7/");
}

TEST_F(NewGame, NewGameCommandCountsALossOnlyAfterAMove) {
    game.newGameCommand(CMD_NEW_GAME_3);
    game.moveMade = true;
    game.newGameCommand(CMD_NEW_GAME_5);
    EXPECT_EQ(store->readLong("/MV3/BASIC/TotalLoses", 0), 1);
    EXPECT_EQ(game.boardSize, 5u);
    EXPECT_EQ(host.layoutRebuilds, 2) << "a change of size lays the window out again";
    game.newGameCommand(5);
    EXPECT_EQ(store->readLong("/MV5/BASIC/TotalLoses", 0), 0);
    EXPECT_EQ(host.layoutRebuilds, 2);
    EXPECT_DOUBLE_EQ(game.hintTimer.delaySeconds, 8);

    game.newGameCommand(4);  // not a command of this family
    EXPECT_EQ(game.boardSize, 5u);
}

TEST_F(NewGame, RedoRightAfterANewGameDoesNothing) {
    game.newGame(3);
    const Matrix before = game.currentBoard;
    // Both lists are empty after a new game, so each call must cope with having no step to take.
    game.redo();
    game.undo();
    EXPECT_EQ(game.currentBoard, before);
}

} // namespace
} // namespace morvik
