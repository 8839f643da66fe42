// The board's drawing arithmetic: which piece lands where in every phase, the underlay, the
// hidden covers, the marks and the hint's geometry.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "render/board_scene.h"
#include "scene_fixture.h"

namespace morvik::render_test {
namespace {

constexpr double kEps = 1e-9;

// Distance of x from the nearest multiple of `step`.
double offGrid(double x, double step) {
    const double r = std::fmod(x + 100 * step, step);
    return std::min(r, step - r);
}

TEST(CellQuad, PlainQuadShowsThePictureTransposedAndABendTiltsIt) {
    const auto flat = cellQuadVertices(0.5, 0);
    const std::array<QuadVertex, 4> expected = {{{0, 0, 1, 0}, {0.5, 0, 1, 1}, {0.5, 0.5, 0, 1}, {0, 0.5, 0, 0}}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(flat[k].x, expected[k].x, kEps);
        EXPECT_NEAR(flat[k].y, expected[k].y, kEps);
        EXPECT_EQ(flat[k].s, expected[k].s);
        EXPECT_EQ(flat[k].t, expected[k].t);
    }
    // Turned by 90 degrees the left edge grows by an eighth of the side each way, the right
    // edge shrinks by as much.
    const auto bent = cellQuadVertices(0.5, 90);
    const double c = -0.125 * 0.5 * std::sin(90 / 57.296);
    EXPECT_NEAR(bent[0].y, -c, kEps);
    EXPECT_NEAR(bent[1].y, c, kEps);
    EXPECT_NEAR(bent[2].y, 0.5 - c, kEps);
    EXPECT_NEAR(bent[3].y, 0.5 + c, kEps);
    EXPECT_NEAR((bent[3].y - bent[0].y) - (bent[2].y - bent[1].y), 4 * c, kEps);
    EXPECT_NE(c, 0);
}

// The hovered cell's tilt stays inside its own cell at every angle it swings through (and
// upright it keeps the whole cell): it never covers a neighbour.
TEST(CellQuad, ATiltedPieceStaysInsideItsCell) {
    const double x = 0.25, y = -0.5, span = 0.4;
    for (const double degrees : {0.0, 3.0, 10.0, 20.0, -15.0, 45.0, -45.0, 90.0}) {
        SCOPED_TRACE(degrees);
        const auto corners = pieceVertices(x, y, span, degrees, 0, 0);
        double reach = 0;
        for (const QuadVertex& v : corners) {
            EXPECT_GE(v.x, x - kEps);
            EXPECT_LE(v.x, x + span + kEps);
            EXPECT_GE(v.y, y - kEps);
            EXPECT_LE(v.y, y + span + kEps);
            reach = std::max({reach, std::abs(v.x - (x + span / 2)), std::abs(v.y - (y + span / 2))});
        }
        EXPECT_NEAR(reach, span / 2, kEps) << "as large as fits";
    }
}

class BoardSceneTest : public SceneFixture {};

TEST_F(BoardSceneTest, AtRestExactlyTheBoardIsDrawnWithATileRingUnderIt) {
    for (int n : {3, 5, 13}) {
        start(n);
        const BoardScene scene(game, input, kSide, kSide);
        const auto pieces = scene.pieces();
        ASSERT_EQ(pieces.size(), std::size_t(n * n)) << n;
        for (const Piece& p : pieces) {
            const int j = static_cast<int>(std::lround((p.x + 1) / scene.span));
            const int i = static_cast<int>(std::lround((p.y + 1) / scene.span));
            EXPECT_EQ(p.value, game.currentBoard.cell(n - 1 - i, j)) << n << " slot " << i << "," << j;
        }
        // The underlay is the target moved so that its free cell lies under the current one.
        const auto tiles = scene.underlay();
        EXPECT_EQ(tiles.size(), std::size_t((n + 2) * (n + 2)));
        const auto zero = std::find_if(tiles.begin(), tiles.end(), [](const TintedTile& t) { return t.value == 0; });
        ASSERT_NE(zero, tiles.end());
        EXPECT_NEAR(zero->x, 1 * scene.span - 1, kEps);
        EXPECT_NEAR(zero->y, (n - 2) * scene.span - 1, kEps);
    }
}

TEST_F(BoardSceneTest, RowDraggedTwoAndAHalfCellsShowsTheCellsThatEnterFromTheOtherSide) {
    start(5);
    const int cell = kSide / 5;
    // Row 3 (the free cell sits in row 1), dragged right by 2.5 cells.
    dragging(LineDrag, true, false, cell / 2, 3 * cell + cell / 2, cell / 2 + 5 * cell / 2, 3 * cell + cell / 2);
    const BoardScene scene(game, input, kSide, kSide);
    EXPECT_EQ(scene.dxCells, 2);
    const int screenRow = 5 - 1 - 3;
    std::map<double, int> rowPieces;
    for (const Piece& p : scene.pieces())
        if (std::abs(p.y - (screenRow * scene.span - 1)) < kEps) rowPieces[p.x] = p.value;
        else EXPECT_NEAR(offGrid(p.x + 1, scene.span), 0, 1e-6) << "only row 3 moves";
    // Every piece of the row sits half a cell off the grid and shows board column j - 2 at slot j.
    for (int j = -1; j <= 5; ++j) {
        const double x = (j - 2) * scene.span - 1 + 2.5 * scene.span;
        const auto it = std::find_if(rowPieces.begin(), rowPieces.end(),
                                     [&](const auto& e) { return std::abs(e.first - x) < 1e-6; });
        ASSERT_NE(it, rowPieces.end()) << "slot " << j;
        EXPECT_EQ(it->second, game.currentBoard.cell(3, j - 2)) << "slot " << j;
    }
}

TEST_F(BoardSceneTest, WholeBoardDragMovesPiecesAndUnderlayExceptInFixed) {
    struct Case {
        GameType type;
        bool moves;
    };
    for (const Case& c : {Case{BASIC, true}, Case{HIDDEN, true}, Case{FIXED, false}}) {
        start(5, c.type);
        const int cell = kSide / 5;
        const int fx = cell + cell / 2, fy = cell + cell / 2;  // the free cell
        dragging(BoardDrag, true, true, fx, fy, fx + cell + cell / 3, fy + cell / 3);
        const BoardScene scene(game, input, kSide, kSide);
        const auto pieces = scene.pieces();
        const auto tiles = scene.underlay();
        const double shiftX = c.moves ? (cell + cell / 3) * 2.0 / kSide : 0.0;
        auto freePiece = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) {
            return p.value == 0 && p.x > -1 && p.x < 1 && p.y > -1 && p.y < 1;
        });
        ASSERT_NE(freePiece, pieces.end());
        EXPECT_NEAR(freePiece->x, 1 * scene.span - 1 + shiftX, 1e-9) << c.type;
        auto freeTile = std::find_if(tiles.begin(), tiles.end(), [](const TintedTile& t) {
            return t.value == 0 && t.x > -1 && t.x < 1 && t.y > -1 && t.y < 1;
        });
        ASSERT_NE(freeTile, tiles.end());
        EXPECT_NEAR(freeTile->x, 1 * scene.span - 1 + shiftX, 1e-9) << c.type;
    }
}

TEST_F(BoardSceneTest, UnderlayFollowsOnlyTheDraggedLineOfTheFreeCell) {
    start(5);
    const int cell = kSide / 5;
    struct Case {
        int row;  // the dragged row
        bool follows;
    };
    for (const Case& c : {Case{1, true}, Case{3, false}}) {
        dragging(LineDrag, true, false, 3 * cell + 10, c.row * cell + 10, 3 * cell + 10 + cell / 2, c.row * cell + 10);
        const BoardScene scene(game, input, kSide, kSide);
        const double shift = (cell / 2) * 2.0 / kSide;
        for (const TintedTile& t : scene.underlay()) {
            EXPECT_NEAR(offGrid(t.x + 1, scene.span), c.follows ? shift : 0, 1e-6) << "row " << c.row;
        }
    }
}

TEST_F(BoardSceneTest, HiddenCoversSitOnTheirPlaceRelativeToTheFreeCellInTheTargetColour) {
    start(5, HIDDEN);
    game.hiddenCells = {{0, 0}, {4, 3}};
    const BoardScene scene(game, input, kSide, kSide);
    const int h = 2;
    std::set<std::pair<long, long>> onBoard;
    for (const TintedTile& t : scene.hiddenTiles()) {
        if (t.x < -1 - kEps || t.x > 1 - scene.span + kEps || t.y < -1 - kEps || t.y > 1 - scene.span + kEps) continue;
        const int col = static_cast<int>(std::lround((t.x + 1) / scene.span));
        const int row = 5 - 1 - static_cast<int>(std::lround((t.y + 1) / scene.span));
        onBoard.insert({row, col});
        // The cover shows the target colour of its place.
        Matrix aligned = game.targetBoard;
        aligned.rotateAllColumns(1 - h);
        aligned.rotateAllRows(1 - h);
        EXPECT_EQ(t.value, aligned.cell(row, col));
    }
    // The free cell is at (1, 1): relative (0, 0) is board (4, 4), relative (4, 3) is (3, 2).
    EXPECT_EQ(onBoard, (std::set<std::pair<long, long>>{{4, 4}, {3, 2}}));
}

// What the help says of HIDDEN: the covers stay on the solved board, and a slide that leaves
// the free cell where it is moves cells under the covers, not the covers.
TEST_F(BoardSceneTest, HiddenCoversStayOnTheSolvedBoardAndCellsMoveUnderThem) {
    start(5, HIDDEN);
    game.hiddenCells = {{0, 0}, {4, 3}};
    game.currentBoard = game.targetBoard;
    game.evaluate(true);
    ASSERT_TRUE(game.solved);
    const auto places = [&] {
        std::set<std::pair<double, double>> at;
        const BoardScene scene(game, input, kSide, kSide);
        for (const TintedTile& t : scene.hiddenTiles())
            if (t.x >= -1 - kEps && t.x <= 1 - scene.span + kEps && t.y >= -1 - kEps && t.y <= 1 - scene.span + kEps)
                at.insert({std::round(t.x * 1000), std::round(t.y * 1000)});
        return at;
    };
    const auto solved = places();
    EXPECT_EQ(solved.size(), 2u) << "both covers on the solved board";
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    game.currentBoard.rotateRow(1, zr + 1);  // a row without the free cell
    EXPECT_EQ(places(), solved) << "the covers stay on their places";
}

TEST_F(BoardSceneTest, MarksFollowTheirCellsAndTheLockStaysOnTheFreeCell) {
    start(5, FIXED);
    // The free cell in row 0 and column 0: the lock must still be drawn on the board.
    game.currentBoard = game.targetBoard;
    game.currentBoard.rotateAllColumns(-2);
    game.currentBoard.rotateAllRows(-2);
    input.marked = {{2, 3}};
    const BoardScene scene(game, input, kSide, kSide);
    const auto marks = scene.marks();
    ASSERT_EQ(marks.size(), 1u + 5u);
    EXPECT_EQ(marks[0].texture, 3);
    EXPECT_NEAR(marks[0].x, -1, kEps);
    EXPECT_NEAR(marks[0].y, 4 * scene.span - 1, kEps);
    EXPECT_EQ(marks[1].texture, 0);
    EXPECT_NEAR(marks[1].x, 3 * scene.span - 1, kEps);
    EXPECT_NEAR(marks[1].y, 2 * scene.span - 1, kEps);

    // While a line is dragged the marks take the drag mark and move with the row.
    const int cell = kSide / 5;
    dragging(LineDrag, true, false, 3 * cell + 5, 2 * cell + 5, 3 * cell + 5 + cell / 4, 2 * cell + 5);
    const BoardScene dragged(game, input, kSide, kSide);
    const auto moved = dragged.marks();
    EXPECT_EQ(moved[1].texture, 1);
    EXPECT_NEAR(moved[1].x, 3 * scene.span - 1 + (cell / 4) * 2.0 / kSide, 1e-9);
}

// The arrow lies whole on the board, from its tail cell to its head cell. A slide takes the
// shorter way round; one that would cross the edge is moved along its line until it fits. A ZEN
// move starts on the cell to press and ends on the cell to drag to.
TEST_F(BoardSceneTest, HintArrowLiesWholeOnTheBoardTheShorterWayRoundOrOnTheZenCells) {
    struct Case {
        GameType type;
        int freeRow, freeCol;  // where the free cell stands on the board
        int fromRow, fromCol, toRow, toCol;  // the move, centred
        Cell tail, head;                     // board cells
        double angle;
    };
    const Case cases[] = {
        {BASIC, 2, 2, 1, 3, 1, 1, {1, 3}, {1, 1}, 180},  // inside the board: as planned
        {BASIC, 2, 2, 0, 3, 2, 3, {0, 3}, {2, 3}, 270},
        {BASIC, 2, 2, 1, 0, 1, 4, {1, 1}, {1, 0}, 180},  // one cell left round the edge
        {BASIC, 2, 2, 1, 4, 1, 0, {1, 3}, {1, 4}, 0},    // one cell right round the edge
        {BASIC, 2, 2, 4, 1, 3, 1, {4, 1}, {3, 1}, 90},
        {BASIC, 2, 2, 3, 1, 0, 1, {2, 1}, {4, 1}, 270},  // three up is two down
        {FIXED, 0, 0, 1, 4, 1, 0, {4, 2}, {4, 3}, 0},    // centred row 1 is board row 4
        {ZEN, 2, 2, 3, 4, 3, 2, {3, 4}, {3, 2}, 180},
        {ZEN, 2, 2, 3, 1, 3, 4, {3, 1}, {3, 4}, 0},      // round the edge: straight across
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << ": " << c.fromRow << c.fromCol << " -> " << c.toRow << c.toCol);
        start(5, c.type);
        game.currentBoard = game.targetBoard;  // free cell in the centre
        game.currentBoard.rotateAllColumns(c.freeRow - 2);
        game.currentBoard.rotateAllRows(c.freeCol - 2);
        const BoardScene scene(game, input, kSide, kSide);
        ASSERT_EQ(scene.zr, c.freeRow);
        ASSERT_EQ(scene.zc, c.freeCol);
        const HintArrow a = scene.hintArrow(hint::slide(c.fromRow, c.fromCol, c.toRow, c.toCol));
        EXPECT_EQ(a.tail, c.tail);
        EXPECT_EQ(a.head, c.head);
        EXPECT_EQ(a.angle, c.angle);
        // The drawn quad: from the tail cell's centre, as long as the cells between the two.
        const int cells = std::abs(c.head.first - c.tail.first) + std::abs(c.head.second - c.tail.second);
        EXPECT_NEAR(a.x1 - a.x0, cells * scene.span, kEps);
        EXPECT_NEAR(a.x0, (c.tail.second + 0.5) * scene.span - 1, kEps);
        EXPECT_NEAR(a.y0, (5 - 1 - c.tail.first) * scene.span - 1, kEps);
        // Turned about the tail's centre, the head lands inside the board.
        const double rad = a.angle * 3.14159265358979323846 / 180;
        const double hx = a.x0 + (a.x1 - a.x0) * std::cos(rad), hy = (a.y0 + a.y1) / 2 + (a.x1 - a.x0) * std::sin(rad);
        EXPECT_NEAR(hx, (c.head.second + 0.5) * scene.span - 1, kEps);
        EXPECT_NEAR(hy, (5 - 1 - c.head.first + 0.5) * scene.span - 1, kEps);
    }
}

TEST_F(BoardSceneTest, SwapSlidesTheFreeRowRightAndItsColumnUpWrappingRound) {
    start(5);
    game.currentBoard = game.targetBoard;  // free cell (2, 2): slot row 2, column 2
    game.phase = Swap;
    input.swapWatch.start(game.clock().nowMs());
    fixedClock.ms += 400;  // t = 0.8: one and three fifths of a board
    const BoardScene scene(game, input, kSide, kSide);
    EXPECT_NEAR(scene.cellOffsetX(2, 0), 0.8, kEps);
    EXPECT_NEAR(scene.cellOffsetX(2, 2), 0, kEps);
    EXPECT_NEAR(scene.cellOffsetY(0, 2), 0.8, kEps);
    EXPECT_NEAR(scene.cellOffsetY(2, 2), 0, kEps);
    EXPECT_NEAR(scene.cellOffsetX(1, 0), 0, kEps);
    // Slot 4 of the free row would land beyond the right edge: it comes back at the left.
    EXPECT_NEAR(scene.cellSource(2, 4).dx, 0.8 - 2, kEps);
    EXPECT_NEAR(scene.cellSource(2, 1).dx, 0.8, kEps);
    EXPECT_NEAR(scene.cellSource(4, 2).dy, 0.8 - 2, kEps);
}

TEST(SolvedFlashTest, SwingsTwiceThenRestsOnTheFirstPicture) {
    SolvedFlash flash;
    int flashCount = 0;
    std::vector<int> pictures;
    std::int64_t now = 1000;
    for (int frame = 0; frame < 400; ++frame, now += 17) pictures.push_back(flash.advance(flashCount, now));
    EXPECT_EQ(flashCount, 2);
    EXPECT_FALSE(flash.moving(flashCount));
    EXPECT_EQ(pictures.front(), 1);
    EXPECT_EQ(pictures.back(), 0);
    // Up past the middle, down below it, up again: three changes of picture before it rests.
    int changes = 0;
    for (std::size_t k = 1; k < pictures.size(); ++k) changes += pictures[k] != pictures[k - 1];
    EXPECT_EQ(changes, 3);
    // The phase is kept: the next win starts where this one stopped.
    int next = 0;
    EXPECT_EQ(flash.advance(next, now + 5000), 0);
    EXPECT_LT(flash.phase, 1);
}

TEST(SolvedFlashTest, TakesTheSameTimeAtAnyFrameRate) {
    // A loaded machine draws fewer frames; the flash must not last longer for it.
    auto timeToRest = [](int frameMs) {
        SolvedFlash flash;
        int flashCount = 0;
        std::int64_t now = 1000;
        flash.advance(flashCount, now);
        while (flash.moving(flashCount) && now < 60000) flash.advance(flashCount, now += frameMs);
        return now - 1000;
    };
    const std::int64_t at60 = timeToRest(16);
    for (int frameMs : {33, 100, 250}) {
        SCOPED_TRACE(frameMs);
        EXPECT_NEAR(double(timeToRest(frameMs)), double(at60), 2.0 * frameMs);
    }
    // A stall of several seconds does not skip the swings: it counts as a quarter of a second.
    SolvedFlash flash;
    int flashCount = 0;
    flash.advance(flashCount, 1000);
    flash.advance(flashCount, 9000);
    EXPECT_EQ(flashCount, 0);
}

} // namespace
} // namespace morvik::render_test
