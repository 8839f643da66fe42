// Moves as values: their text both ways, the texts refused, and what each kind does to a board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation.h"
#include "core/move.h"
#include "test_support.h"

namespace morvik {
namespace {

TEST(MoveText, EveryKindRoundTrips) {
    const struct {
        Move move;
        const char* text;
    } cases[] = {
        {Move::row(2, 1), "r2+1"},
        {Move::row(12, -12), "r12-12"},
        {Move::column(0, -2), "c0-2"},
        {Move::column(10, 13), "c10+13"},
        {Move::board(1, -2), "b+1-2"},
        {Move::board(0, 3), "b+0+3"},
        {Move::path(3, 5, false), "p3>5h"},
        {Move::path(0, 13, true), "p0>13v"},
        {Move::swap(), "s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(moveText(c.move), c.text);
        const auto back = parseMove(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, c.move) << c.text;
    }
}

TEST(MoveText, RefusesAnythingButOneMove) {
    const char* cases[] = {
        "", "r", "r2", "r2+", "r+1", "r2+0", "r2-0", "r14+1", "r2+14", "r02+1", "r2+01", "r2+1 ", " r2+1",
        "R2+1", "r2*1", "r2++1", "r-1+1", "r123+1", "r99999999999999999999+1", "c", "c3", "b+0+0", "b-0+3", "b+3-0", "b+1", "b1+1",
        "b+1-2-3", "p3>5", "p3>5x", "p3-5h", "p>5h", "p3>h", "p14>1h", "p3>5hv", "s1", "ss", "x", "r2+1\n",
    };
    for (const char* text : cases) EXPECT_FALSE(parseMove(text)) << '"' << text << '"';
    EXPECT_FALSE(parseMove(std::string("s\0", 2)));
}

// A 3 × 3 board, rows listed from the last (as the saved game writes them).
Matrix sample() { return test::boardFromRows(3, {1, 2, 3, 4, 0, 4, 3, 2, 1}); }

TEST(MoveOnBoard, EachKindGivesItsBoard) {
    const ColourGroups lines = colourGroupsOf(test::goalBoard(3));
    const Matrix before = sample();
    struct Case {
        const char* name;
        Move move;
        std::vector<int> after;  // empty: the move does not fit, the board stays
    };
    const std::vector<Case> cases = {
        {"a row one place on", Move::row(0, 1), {1, 2, 3, 4, 0, 4, 1, 3, 2}},
        {"a row all the way round", Move::row(1, 3), {1, 2, 3, 4, 0, 4, 3, 2, 1}},
        {"a column one place back", Move::column(2, -1), {1, 2, 1, 4, 0, 3, 3, 2, 4}},
        {"the whole board", Move::board(1, 0), {3, 1, 2, 4, 4, 0, 1, 3, 2}},
        {"a row outside the board", Move::row(3, 1), {}},
        {"a column outside the board", Move::column(-1, 1), {}},
        {"a colour line the goal lacks", Move::path(0, 14, false), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix board = before;
        const bool fits = applyMoveTo(board, c.move, lines);
        EXPECT_EQ(fits, !c.after.empty());
        EXPECT_EQ(board, c.after.empty() ? before : test::boardFromRows(3, c.after));
    }
}

TEST(MoveOnBoard, TheSwapIsItsOwnUndoAndKeepsTheFreeCell) {
    const ColourGroups lines = colourGroupsOf(test::goalBoard(5));
    Matrix board = test::goalBoard(5);
    board.rotateRow(1, 0).rotateColumn(2, 1);
    const Matrix before = board;
    ASSERT_TRUE(applyMoveTo(board, Move::swap(), lines));
    EXPECT_NE(board, before);
    int zr = 0, zc = 0, r = 0, c = 0;
    before.findZero(zr, zc);
    board.findZero(r, c);
    EXPECT_EQ(std::make_pair(r, c), std::make_pair(zr, zc));
    // The free cell's left arm and its lower arm traded places.
    for (int k = 1; k < 5; ++k) EXPECT_EQ(board.cell(zr, zc - k), before.cell(zr + k, zc));
    ASSERT_TRUE(applyMoveTo(board, Move::swap(), lines));
    EXPECT_EQ(board, before);
}

TEST(MoveOnBoard, APathMoveOntoItsOwnLineChangesNothingAndOntoAnotherShearsTheBoard) {
    const Matrix goal = test::goalBoard(5);
    const ColourGroups lines = colourGroupsOf(goal);
    int sheared = 0;
    for (int from = 0; from < static_cast<int>(lines.size()); ++from)
        for (int to = 0; to < static_cast<int>(lines.size()); ++to)
            for (bool vertical : {false, true}) {
                Matrix board = goal;
                ASSERT_TRUE(applyMoveTo(board, Move::path(from, to, vertical), lines));
                if (from == to) {
                    EXPECT_EQ(board, goal);
                }
                if (!(board == goal)) ++sheared;
                int zr = 0, zc = 0, r = 0, c = 0;
                goal.findZero(zr, zc);
                board.findZero(r, c);
                EXPECT_EQ(std::make_pair(r, c), std::make_pair(zr, zc)) << "the free cell stays";
            }
    EXPECT_GT(sheared, 0);
}

} // namespace
} // namespace morvik
