// The full path move: which board a drag produces, and the offsets the canvas draws.
#include "play/full_path_move.h"
#include "play/hint/zen_hints.h"
#include "play_fixture.h"

namespace morvik::testing {
namespace {

class FullPathMoveTest : public PlayTest {
protected:
    // A size-7 ZEN game (every press carries a line) on the goal with the colours of the centre
    // column and the centre row exchanged, translated so that the free cell is off-centre.
    void startOnTranslatedGoal() {
        start(7, ZEN);
        Matrix board = goalBoard(7);
        for (auto& row : board.rows)
            for (int& v : row) v = v == 1 ? 8 : v == 8 ? 1 : v;
        setBoard(board.rotateAllRows(2).rotateAllColumns(-1));
        ASSERT_FALSE(game.solved);
    }
};

TEST_F(FullPathMoveTest, ADragCarriesThePressedLineOntoTheLineUnderThePointer) {
    // Lines through the centred cells (1, 1) and (1, 4), both in row 1, and through (1, 1)
    // and (5, 1), both in column 1; the pressed line's cells land exactly on the target line's.
    struct Case {
        Cell from, to;
        bool horizontal;
    };
    const Case cases[] = {{{1, 1}, {1, 4}, true}, {{1, 4}, {1, 0}, true}, {{1, 1}, {5, 1}, false}, {{6, 5}, {0, 5}, false}};
    for (const Case& c : cases) {
        startOnTranslatedGoal();
        const Matrix before = game.currentBoard.centredCopy();
        const int pressValue = before.cell(c.from.first, c.from.second);
        const int pointerValue = before.cell(c.to.first, c.to.second);
        const Cell at = boardCell(c.from.first, c.from.second);
        const int dRow = c.to.first - c.from.first, dCol = c.to.second - c.from.second;
        input.onMotion(centre(at.second), centre(at.first), false);
        input.onLeftDown(centre(at.second), centre(at.first));
        ASSERT_EQ(game.phase, PathMove);
        input.onMotion(centre(at.second) + (dCol ? 10 : 0), centre(at.first) + (dRow ? 10 : 0), true);
        input.onMotion(centre(at.second) + dCol * kCell, centre(at.first) + dRow * kCell, true);
        input.onLeftUp(centre(at.second) + dCol * kCell, centre(at.first) + dRow * kCell);

        const Matrix after = game.currentBoard.centredCopy();
        const int h = 3;
        for (int i = 0; i < 7; ++i) {
            if (i == h) continue;
            // Row i (column i) moved by the offset between the two lines there.
            const int a = c.horizontal ? hint::columnOf(before, pressValue, i) : hint::rowOf(before, pressValue, i);
            const int b = c.horizontal ? hint::columnOf(before, pointerValue, i) : hint::rowOf(before, pointerValue, i);
            Matrix expected = before;
            c.horizontal ? expected.rotateRow(b - a, i) : expected.rotateColumn(b - a, i);
            for (int k = 0; k < 7; ++k) {
                const int got = c.horizontal ? after.cell(i, k) : after.cell(k, i);
                const int want = c.horizontal ? expected.cell(i, k) : expected.cell(k, i);
                EXPECT_EQ(got, want) << "line " << i << " cell " << k;
            }
        }
        // The free cell's row (column) stays; the move counts once.
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(c.horizontal ? after.cell(h, k) : after.cell(k, h), c.horizontal ? before.cell(h, k) : before.cell(k, h));
        EXPECT_EQ(game.movesCount, 1u);
    }
}

TEST_F(FullPathMoveTest, ReleasingBackOnThePressedLineChangesNothing) {
    startOnTranslatedGoal();
    const Matrix before = game.currentBoard;
    const Cell at = boardCell(1, 1);
    input.onMotion(centre(at.second), centre(at.first), false);
    input.onLeftDown(centre(at.second), centre(at.first));
    input.onMotion(centre(at.second) + 10, centre(at.first), true);
    input.onMotion(centre(at.second) + 200, centre(at.first), true);
    input.onMotion(centre(at.second) + 20, centre(at.first), true);
    input.onLeftUp(centre(at.second) + 20, centre(at.first));
    EXPECT_EQ(game.currentBoard, before);
    EXPECT_EQ(game.movesCount, 0u);
}

TEST_F(FullPathMoveTest, OffsetsGlideToTheLineDistanceAndTheCentreNeverMoves) {
    startOnTranslatedGoal();
    const Cell at = boardCell(1, 1);
    FullPathMove move(game, 700, 700, centre(at.second), centre(at.first));
    const Cell to = boardCell(1, 4);
    move.followPointer(centre(to.second), centre(to.first), true, false);
    // Row 1 carries the line three cells to the right: 3 * 2/7 drawing units once settled.
    EXPECT_EQ(move.rowOffset(3, 0), 0.0);
    EXPECT_NEAR(move.rowOffset(1, 0), 0.0, 1e-9);  // no time has passed since the press
    double early = 0;
    for (int frame = 0; frame < 4; ++frame) {
        clock.ms += 16;
        early = move.rowOffset(1, 0);
    }
    EXPECT_GT(early, 0.0);
    EXPECT_LT(early, 3 * 2.0 / 7);
    clock.ms += 5000;
    EXPECT_NEAR(move.rowOffset(1, 0), 3 * 2.0 / 7, 1e-3);
    EXPECT_EQ(move.rowOffset(3, 0), 0.0);
}

TEST_F(FullPathMoveTest, APressOrPointerOnTheFreeCellGivesNoOffsetAndTheSameBoard) {
    startOnTranslatedGoal();
    const Cell free = boardCell(3, 3);
    FullPathMove move(game, 700, 700, centre(free.second), centre(free.first));
    EXPECT_EQ(move.pressLine, -1);
    const Cell other = boardCell(3, 5);
    move.followPointer(centre(other.second), centre(other.first), true, false);
    clock.ms += 1000;
    EXPECT_EQ(move.rowOffset(1, 0), 0.0);
    EXPECT_EQ(move.columnOffset(0, 1), 0.0);
    EXPECT_EQ(move.result(), game.currentBoard);
}

} // namespace
} // namespace morvik::testing
