/*
 * Pins down the board arithmetic: wrapped indices, rotations, the goal layouts, centring and the
 * text form. Most tests start from a goal board, whose free cell (value 0) sits in the middle,
 * move it by known amounts and compare cells or whole boards. Positive rotations go right and
 * down, and the edges join.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "core/matrix.h"
#include "test_support.h"

namespace morvik {
namespace {

using test::boardFromRows;
using test::goalBoard;

Matrix row123() {
    Matrix m(3);
    m.rows[0] = {1, 2, 3};
    return m;
}

TEST(Matrix, CellIndicesWrapAroundTheTorus) {
    Matrix m(5);
    m.rows[4][4] = 7;
    m.rows[0][2] = 9;
    EXPECT_EQ(m.cell(-1, -1), 7);
    EXPECT_EQ(m.cell(5, 7), 9);
    EXPECT_EQ(m.cell(-10, 12), 9);
}

TEST(Matrix, RotationCountsReduceModuloTheSize) {
    const struct {
        int k;
        // A count is reduced to 0..2 for size 3, also when negative: -4 becomes 2, and two steps
        // right turn 1 2 3 into 2 3 1. The same expected values serve for the column, read from
        // top to bottom.
        std::vector<int> row;
    } cases[] = {{1, {3, 1, 2}}, {-1, {2, 3, 1}}, {3, {1, 2, 3}}, {-3, {1, 2, 3}},
                 {-4, {2, 3, 1}}, {7, {3, 1, 2}}, {0, {1, 2, 3}}};
    for (const auto& c : cases) {
        Matrix m = row123();
        m.rotateRow(c.k, 0);
        EXPECT_EQ(m.rows[0], c.row) << "k=" << c.k;

        Matrix t(3);
        for (int r = 0; r < 3; ++r) t.rows[r][1] = r + 1;
        t.rotateColumn(c.k, 1);
        EXPECT_EQ((std::vector<int>{t.rows[0][1], t.rows[1][1], t.rows[2][1]}), c.row) << "column k=" << c.k;
    }
}

TEST(Matrix, WholeBoardTranslationMovesTheFreeCell) {
    for (int k = 1; k < 5; ++k)
        for (int m = 1; m < 5; ++m) {
            Matrix board = goalBoard(5);
            board.rotateAllRows(k).rotateAllColumns(m);
            int r = -1, c = -1;
            board.findZero(r, c);
            // Turning the columns changes the free cell's row and turning the rows changes its
            // column, so m belongs to r and k to c.
            EXPECT_EQ(r, (2 + m) % 5);
            EXPECT_EQ(c, (2 + k) % 5);
        }
}

TEST(Matrix, GoalsOfSizesThreeAndFive) {
    EXPECT_EQ(goalBoard(3), boardFromRows(3, {3, 1, 2, 4, 0, 4, 2, 1, 3}));
    EXPECT_EQ(goalBoard(5), boardFromRows(5, {5, 3, 1, 4, 2, 4, 5, 1, 2, 3, 6, 6, 0, 6, 6, 3, 2, 1, 5, 4,
                                              2, 4, 1, 3, 5}));
}

TEST(Matrix, EveryGoalHoldsEachColourOnALineThroughTheCentre) {
    for (std::uint32_t n : {3u, 5u, 7u, 11u, 13u}) {
        const Matrix goal = goalBoard(n);
        // Values run from 0 to n + 1, and at() throws on anything beyond. The counts fill the
        // board exactly: one free cell plus n + 1 colours of n - 1 cells makes n * n.
        std::vector<int> count(n + 2, 0);
        for (const auto& row : goal.rows)
            for (int v : row) ++count.at(v);
        EXPECT_EQ(count[0], 1) << n;
        for (std::uint32_t v = 1; v <= n + 1; ++v) EXPECT_EQ(count[v], int(n - 1)) << n << " value " << v;
        for (std::uint32_t r = 0; r < n; ++r) {
            if (r == n / 2) continue;
            EXPECT_EQ(goal.rows[r][n / 2], 1) << "centre column, size " << n;
        }
        for (std::uint32_t c = 0; c < n; ++c) {
            if (c == n / 2) continue;
            EXPECT_EQ(goal.rows[n / 2][c], int(n + 1)) << "centre row, size " << n;
        }
    }
}

TEST(Matrix, CentringPutsTheFreeCellInTheMiddle) {
    const Matrix goal = goalBoard(5);
    int r = -1, c = -1;
    goal.findZero(r, c);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 2);
    int pr = 1, pc = 3;
    goal.toCentred(pr, pc);
    EXPECT_EQ(pr, 1);
    EXPECT_EQ(pc, 3);

    Matrix corner = goal;
    // Two steps back in each direction take the free cell from 2,2 to 0,0.
    corner.rotateAllColumns(-2).rotateAllRows(-2);
    corner.findZero(r, c);
    ASSERT_EQ(r, 0);
    ASSERT_EQ(c, 0);
    const Matrix centred = corner.centredCopy();
    EXPECT_EQ(centred, goal);
    corner.findZero(r, c);
    EXPECT_EQ(r, 0) << "centredCopy leaves the board itself alone";
}

TEST(Matrix, TextFormRoundTrips) {
    std::istringstream in("3\n3 1 2\n  4 0 4\t2 1 3");
    Matrix m;
    m.read(in);
    ASSERT_TRUE(in);
    EXPECT_EQ(m, goalBoard(3));
    std::ostringstream out;
    m.write(out);
    // write leaves out the size that read expects first, so its output needs the size put in front
    // before it can be read back.
    EXPECT_EQ(out.str(), "3 1 2 \n4 0 4 \n2 1 3 \n");
}

TEST(Matrix, ReadOfABadSizeOrMissingNumbersFailsAndKeepsTheBoard) {
    // Even sizes and size 1 are refused as well as short input. The last text fails after two good
    // numbers, so a board filled in place would be left half changed.
    for (const char* text : {"", "4 1 2 3 4", "1 0", "0", "-3", "x", "3 1 2 3 4", "13 1 2", "3 1 2 x 4 0 4 2 1 3"}) {
        std::istringstream in(text);
        Matrix m = goalBoard(5);
        m.read(in);
        EXPECT_TRUE(in.fail()) << '"' << text << '"';
        EXPECT_EQ(m, goalBoard(5)) << '"' << text << '"';
    }
}

} // namespace
} // namespace morvik
