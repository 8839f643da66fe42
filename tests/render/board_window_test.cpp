// The board window with the real canvas, textures and data set: what the mouse does to the
// game, and what the player sees.
#include <algorithm>
#include "core/play_move.h"
#include <chrono>
#include <cmath>
#include <string>

#include <wx/image.h>

#include "board_window_fixture.h"
#include "play/hint/hint.h"

namespace morvik::render_test {
namespace {

// A board whose free cell is at (1, 1) and which is one row rotation away from the goal.
Matrix nearlySolved(const Matrix& target, int row, int k) {
    Matrix board = target;
    const int n = static_cast<int>(target.size());
    board.rotateAllColumns(1 - n / 2);
    board.rotateAllRows(1 - n / 2);
    board.rotateRow(k, row);
    return board;
}

std::array<int, 2> freeCell(const Matrix& board) {
    int r = 0, c = 0;
    board.findZero(r, c);
    return {r, c};
}

TEST_F(BoardWindowTest, EveryCellIsDrawnUprightWithItsOwnPicture) {
    // The pictures alone: the goal's lines over them have a test of their own.
    game.switches.goalLines = false;
    for (int size : {3, 7, 13}) {
        open(size);
        const Frame shot = capture();
        // Every picture decoded once: [0] the free cell's.
        std::vector<wxImage> shown{filePicture(Picture::YinYang)};
        for (std::size_t v = 1; v <= frame->pictureStore().cellPicturePaths().size(); ++v)
            shown.push_back(cellFilePicture(int(v)));
        // Points of a cell given from its top-left corner, away from the symbol's edges.
        const std::array<std::array<double, 2>, 3> points = {{{0.5, 0.84}, {0.2, 0.5}, {0.5, 0.17}}};
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c) {
                const int v = game.currentBoard.cell(r, c);
                ASSERT_LT(std::size_t(v), shown.size());
                const wxImage& picture = shown[std::size_t(v)];
                const auto [x0, y0, x1, y1] = drawnCell(r, c);
                for (const auto& [fx, fy] : points) {
                    // The pictures are stored transposed: across the screen runs down the file.
                    const int ix = std::min(int(fy * picture.GetWidth()), picture.GetWidth() - 1);
                    const int iy = std::min(int(fx * picture.GetHeight()), picture.GetHeight() - 1);
                    const auto got = shot.at(x0 + int(fx * (x1 - x0)), y0 + int(fy * (y1 - y0)));
                    const std::array<int, 3> want = {picture.GetRed(ix, iy), picture.GetGreen(ix, iy),
                                                     picture.GetBlue(ix, iy)};
                    for (int k = 0; k < 3; ++k)
                        ASSERT_NEAR(got[k], want[k], 24) << "size " << size << " cell " << r << "," << c << " value "
                                                         << v << " at " << fx << "," << fy;
                }
            }
        closeFrame();
    }
}

TEST_F(BoardWindowTest, HoveringAColourMarksItsCellsAndTheFreeCellMarksNone) {
    open(5);
    const auto [zr, zc] = freeCell(game.currentBoard);
    // The look before any hover: a hovered cell wobbles, and its last tiny swing would show.
    const Frame before = capture();
    const int hr = (zr + 2) % 5, hc = (zc + 1) % 5;
    moveTo(cellPoint(hr, hc));
    const int value = game.currentBoard.cell(hr, hc);
    const auto& marked = canvas()->input.marked;
    ASSERT_TRUE(pumpUntil([&] { return marked.size() == 4u; }, 5000)) << marked.size();
    for (const Cell& m : marked) EXPECT_EQ(game.currentBoard.cell(m.first, m.second), value);

    // On screen the other cells of that colour change (their mark), the rest stay as they were.
    const Frame after = capture();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            // The hovered cell wobbles over its neighbours.
            if (std::abs(r - hr) <= 1 && std::abs(c - hc) <= 1) continue;
            // The ends of its row and column show what a press would do (a test of their own).
            if ((r == hr && (c == 0 || c == 4)) || (c == hc && (r == 0 || r == 4))) continue;
            const auto [x0, y0, x1, y1] = drawnCell(r, c);
            const long diff = after.difference(before, x0 + 2, y0 + 2, x1 - 2, y1 - 2);
            if (game.currentBoard.cell(r, c) == value)
                EXPECT_GT(diff, 2000) << "marked cell " << r << "," << c;
            else
                EXPECT_EQ(diff, 0) << "cell " << r << "," << c;
        }
    moveTo(cellPoint(zr, zc));
    EXPECT_TRUE(pumpUntil([&] { return canvas()->input.hoverRow == zr && canvas()->input.hoverCol == zc; }, 5000));
    EXPECT_TRUE(canvas()->input.marked.empty()) << "the free cell marks none";
    leaveBoard();
    EXPECT_TRUE(pumpUntil([&] { return canvas()->input.hoverRow == -1; }, 5000));
    EXPECT_TRUE(canvas()->input.marked.empty());
}

TEST_F(BoardWindowTest, ARightClickLetsTheHoveredCellGo) {
    // The right-click menu takes the pointer with no leave the board would hear of: the cell
    // under it must not stay lifted and tilted behind the menu and after it.
    open(5);
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    const int r = (zr + 1) % 5, c = (zc + 1) % 5;
    moveTo(cellPoint(r, c));
    ASSERT_TRUE(pumpUntil([&] { return canvas()->input.hoverRow == r && canvas()->input.hoverCol == c; }, 5000));
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(pumpUntil([&] { return canvas()->input.hoverRow == -1 && canvas()->input.hoverCol == -1; }, 5000));
    EXPECT_TRUE(canvas()->input.marked.empty());
    // The next motion over the board hovers again.
    moveTo(cellPoint(r, c, 0.3, 0.3));
    EXPECT_TRUE(pumpUntil([&] { return canvas()->input.hoverRow == r && canvas()->input.hoverCol == c; }, 5000));
}

TEST_F(BoardWindowTest, LineDragsRoundToTheNearestCell) {
    open(5);
    struct Case {
        bool horizontal;
        double cells;  // how far, in cells
        int expected;  // cells the line turns
    };
    const int c = kCanvasSide / 5;  // 120 pixels: half a cell is exact
    for (const Case& k : {Case{true, 1.0, 1}, Case{true, 0.5, 1}, Case{true, 0.49, 0}, Case{true, -0.5, -1},
                          Case{true, -1.3, -1}, Case{false, 1.0, 1}, Case{false, -0.5, -1}, Case{false, 2.0, 2}}) {
        // A cell whose press drags its line, on a line without the free cell.
        const auto pick = test::lineDragOn(game, k.horizontal);
        ASSERT_TRUE(pick) << "no cell starts a line drag";
        const auto [row, col] = pick->from;
        const Matrix before = game.currentBoard;
        const std::uint32_t moves = game.movesCount;
        const wxPoint from = cellPoint(row, col, 0.5, 0.5);
        const int pixels = static_cast<int>(std::lround(k.cells * c));
        drag(from, from + (k.horizontal ? wxPoint(pixels, 0) : wxPoint(0, pixels)));
        Matrix expected = before;
        if (k.horizontal)
            expected.rotateRow(k.expected, row);
        else
            expected.rotateColumn(k.expected, col);
        EXPECT_EQ(game.currentBoard, expected) << (k.horizontal ? "row " : "column ") << k.cells;
        EXPECT_EQ(game.movesCount, moves + (k.expected != 0 ? 1u : 0u)) << k.cells;
        EXPECT_EQ(game.phase, Idle);
        if (game.wonFlag) break;
    }
}

TEST_F(BoardWindowTest, PressAndReleaseWithoutMotionLeavesNoUndoEntryAndNoMove) {
    open(5);
    // Something to redo, which a gesture that commits nothing keeps.
    playMove(game, Move::row(0, 1));
    game.undo();
    const Matrix before = game.currentBoard;
    const std::uint32_t moves = game.movesCount;
    const auto [zr, zc] = freeCell(before);
    moveTo(cellPoint((zr + 1) % 5, zc));
    press();
    release();
    EXPECT_EQ(game.currentBoard, before);
    EXPECT_EQ(game.movesCount, moves);
    EXPECT_FALSE(game.history.canUndo());
    EXPECT_EQ(game.history.redoEntries().size(), 1u);
}

TEST_F(BoardWindowTest, DragFromTheFreeCellMovesTheWholeBoardWithoutCountingExceptInFixed) {
    struct Case {
        GameType type;
        bool moves;
    };
    for (const Case& k : {Case{BASIC, true}, Case{FIXED, false}}) {
        open(5, k.type);
        const Matrix before = game.currentBoard;
        const auto [zr, zc] = freeCell(before);
        const wxPoint from = cellPoint(zr, zc);
        moveTo(from);
        press();
        moveTo(from + wxPoint(cell() / 3, 0));
        moveTo(from + wxPoint(cell() + cell() / 3, cell() / 3));
        EXPECT_TRUE(pumpUntil([&] { return game.phase == BoardDrag; }, 5000)) << game.phase;
        const Frame during = capture();
        release();
        Matrix expected = before;
        if (k.moves) expected.rotateAllRows(1).rotateAllColumns(0);
        EXPECT_EQ(game.currentBoard, expected) << k.type;
        EXPECT_EQ(game.movesCount, 0u);
        // In FIXED the board did not move on screen either.
        const Frame after = capture();
        const auto [x0, y0, x1, y1] = drawnCell(0, 0);
        if (!k.moves) {
            EXPECT_EQ(during.difference(after, x0, y0, x1, y1), 0);
        }
        closeFrame();
    }
}

TEST_F(BoardWindowTest, TheFreeCellsRowIsBlockedInFixedAndZen) {
    struct Case {
        GameType type;
        bool blocked;
    };
    for (const Case& k : {Case{FIXED, true}, Case{ZEN, true}, Case{BASIC, false}}) {
        open(5, k.type);
        const Matrix before = game.currentBoard;
        const auto [zr, zc] = freeCell(before);
        // A cell of the free cell's row that is no colour on its line (whose press would move
        // its path instead); in ZEN every press does.
        int col = (zc + 1) % 5;
        while (k.type != ZEN && pressStartOn(game, {zr, col}) != PressStart::LineDrag) col = (col + 1) % 5;
        const wxPoint from = cellPoint(zr, col);
        moveTo(from);
        press();
        moveTo(from + wxPoint(cell() / 3, 0));
        moveTo(from + wxPoint(cell(), 0));
        // The press alone already reads as a line drag: the blocking waits for the motion.
        if (k.blocked) {
            EXPECT_TRUE(pumpUntil([&] { return game.phase == DragBlocked; }, 5000)) << k.type;
        } else {
            EXPECT_EQ(game.phase, LineDrag) << k.type;
        }
        release();
        Matrix expected = before;
        if (!k.blocked) expected.rotateRow(1, zr);
        EXPECT_EQ(game.currentBoard, expected) << k.type;
        EXPECT_EQ(game.movesCount, k.blocked ? 0u : 1u);
        closeFrame();
    }
}

TEST_F(BoardWindowTest, APressOnAColourOnItsLineShearsTheBoardByTheRotationRule) {
    open(5);
    const int n = 5, h = 2;
    // The goal with two cells of other lines exchanged: not solved, and every line of row 0
    // still lies on its own line.
    Matrix board = game.targetBoard;
    std::swap(board.cell(1, 0), board.cell(3, 0));
    game.currentBoard = board;
    canvas()->requestFrame();
    pump(50);
    // Row 0: press the colour at column 0, drag it onto the line through column 3.
    const int pressValue = board.cell(0, 0), pointerValue = board.cell(0, 3);
    ASSERT_NE(pressValue, board.cell(0, h));
    moveTo(cellPoint(0, 0));
    ASSERT_TRUE(pumpUntil([&] { return canvas()->input.marked.size() == std::size_t(n - 1); }, 5000));
    press();
    EXPECT_TRUE(pumpUntil([&] { return game.phase == PathMove; }, 5000)) << game.phase;
    for (int k = 1; k <= 6; ++k) moveTo(cellPoint(0, 0) + wxPoint(3 * cell() * k / 6, 0));
    EXPECT_EQ(game.phase, PathMove);
    release();

    // Every row but the centre one turns by the column difference of the two lines in it.
    const auto& lines = game.colourGroups;
    const auto& from = lines[std::size_t(pressValue - 1)];
    const auto& to = lines[std::size_t(pointerValue - 1)];
    Matrix expected = board;
    for (std::size_t i = 0; i < from.size(); ++i) {
        ASSERT_EQ(from[i].first, to[i].first);
        expected.rotateRow(to[i].second - from[i].second, from[i].first);
    }
    EXPECT_EQ(game.currentBoard, expected);
    EXPECT_EQ(game.movesCount, 1u);
    EXPECT_TRUE(canvas()->input.marked.empty());
}

TEST_F(BoardWindowTest, DoubleClickOnTheFreeCellSwapsItsRowIntoItsColumnOverOneSecond) {
    open(5);
    const Matrix before = game.currentBoard;
    const auto [zr, zc] = freeCell(before);
    moveTo(cellPoint(zr, zc));
    sim.MouseDblClick();
    ASSERT_TRUE(pumpUntil([&] { return game.phase == Swap; }, 5000)) << game.phase;
    // Input is ignored while it runs: this drag of another row does nothing. The game's time
    // stands still meanwhile, so the swap is still running however slowly the drag arrives.
    testClock.hold();
    const wxPoint other = cellPoint((zr + 1) % 5, (zc + 1) % 5);
    drag(other, other + wxPoint(cell(), 0), 3);
    EXPECT_EQ(game.phase, Swap);
    testClock.resume();
    EXPECT_TRUE(pumpUntil([&] { return game.phase == Idle; }, 5000));
    Matrix expected = before;
    for (int k = 1; k < 5; ++k) std::swap(expected.cell(zr, zc - k), expected.cell(zr + k, zc));
    EXPECT_EQ(game.currentBoard, expected);
    EXPECT_EQ(game.movesCount, 0u);
}

TEST_F(BoardWindowTest, WinningShowsTheSolvedFlashAndTheNextClickStartsANewGameOfTheSameSize) {
    open(5);
    game.currentBoard = nearlySolved(game.targetBoard, 3, 1);
    game.evaluate(true);
    canvas()->requestFrame();
    pump(50);
    drag(cellPoint(3, 2), cellPoint(3, 1));
    ASSERT_TRUE(game.wonFlag);
    // The flash's pictures are read when the win asks for them; the board goes on until then.
    ASSERT_TRUE(pumpUntil([&] { return canvas()->solvedPictures.names[0] != 0; }));
    const Frame shot = capture();

    // The flash picture covers the board upright: find a point where both of its pictures
    // are opaque and check that one of them is what is drawn there.
    const wxImage eq0 = filePicture(Picture::Solved0);
    const wxImage eq1 = filePicture(Picture::Solved1);
    int checked = 0;
    for (double fy = 0.3; fy < 0.71 && checked < 6; fy += 0.05)
        for (double fx = 0.3; fx < 0.71 && checked < 6; fx += 0.05) {
            const int ix = int(fx * eq0.GetWidth()), iy = int(fy * eq0.GetHeight());
            if (eq0.GetAlpha(ix, iy) < 255 || eq1.GetAlpha(ix, iy) < 255) continue;
            const auto got = shot.at(5 + int(fx * (kCanvasSide - 10)), 5 + int(fy * (kCanvasSide - 10)));
            auto close = [&](const wxImage& p) {
                return std::abs(got[0] - p.GetRed(ix, iy)) < 30 && std::abs(got[1] - p.GetGreen(ix, iy)) < 30 &&
                       std::abs(got[2] - p.GetBlue(ix, iy)) < 30;
            };
            EXPECT_TRUE(close(eq0) || close(eq1)) << fx << "," << fy;
            ++checked;
        }
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(pumpUntil([&] { return game.flashCount == 2; }, 15000));
    capture();  // the flash at rest on its first picture

    moveTo(cellPoint(0, 0));
    press();
    release();
    EXPECT_FALSE(game.wonFlag);
    EXPECT_EQ(game.boardSize, 5u);
    EXPECT_EQ(game.flashCount, 0);
    EXPECT_EQ(game.movesCount, 0u);
    EXPECT_FALSE(game.evaluate(true));
    // The new game's pictures are uploaded again and drawn; the flash's are let go.
    const std::uint64_t frames = canvas()->framesDrawn;
    EXPECT_TRUE(pumpUntil([&] { return canvas()->framesDrawn > frames && canvas()->texturesReady(); }));
    EXPECT_FALSE(canvas()->solvedPictures.held());
    EXPECT_EQ(canvas()->solvedPictures.uploads, 2u);
}

// The panels' canvas draws its frames in the board's turns of the main loop. After a long board
// frame (the renderer making a program) its frame waits for the next turn, so that the two do
// not hold the loop together; but never twice in a row, or a board whose every frame is long
// would keep it from drawing at all.
TEST_F(BoardWindowTest, AfterALongBoardFrameTheCompanionDrawsAtTheNextTurnNeverLater) {
    open(3);
    pump(50);
    // 'b' a board frame, 'c' a companion frame in a later turn of the main loop, 'C' one in
    // the same turn as a board frame (the turn ends when the timer's event handler returns).
    std::string order;
    bool boardThisTurn = false;
    canvas()->beforeSwap = [&] {
        order += 'b';
        boardThisTurn = true;
        wxTheApp->CallAfter([&] { boardThisTurn = false; });
        // A long frame, well past the limit; the verdict rests on the order, not on the time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(30);
        while (std::chrono::steady_clock::now() < until) {
        }
        canvas()->requestFrame();
    };
    // A companion that always wants a frame and notes which turn it was drawn in.
    struct NotingCompanion final : CompanionCanvas {
        std::string& order;
        const bool& boardThisTurn;
        NotingCompanion(std::string& o, const bool& b) : order(o), boardThisTurn(b) {}
        std::int64_t nextFrameAtMs() override { return 0; }
        void drawFrame() override { order += boardThisTurn ? 'C' : 'c'; }
        wxGLContext* glContext() const override { return nullptr; }
    } companion(order, boardThisTurn);
    canvas()->companion = &companion;
    canvas()->requestFrame();
    ASSERT_TRUE(pumpUntil([&] { return order.size() >= 12; }));
    canvas()->beforeSwap = nullptr;
    canvas()->companion = nullptr;
    EXPECT_EQ(order.find('C'), std::string::npos) << order << ": drawn in the turn of a long frame";
    EXPECT_EQ(order.find("bb"), std::string::npos) << order << ": put off past the board's next frame";
    EXPECT_NE(order.find('c'), std::string::npos) << order;
}

TEST_F(BoardWindowTest, TheHintArrowIsDrawnOverTheBoard) {
    open(5);
    const Frame plain = capture();
    hints.request();
    ASSERT_NE(hints.content(), nullptr);
    const hint::HintMove move = hints.peekNext();
    ASSERT_TRUE(move.valid);
    // The arrow fades in and out each second: look at it near full strength.
    pumpUntil([&] { return canvas()->hintBlink.y > 0.9; }, 4000);
    const Frame shown = capture();
    const auto [zr, zc] = freeCell(game.currentBoard);
    const int r = ((move.fromRow - 2 + zr) % 5 + 5) % 5, c = ((move.fromCol - 2 + zc) % 5 + 5) % 5;
    const auto [x0, y0, x1, y1] = drawnCell(r, c);
    EXPECT_GT(shown.difference(plain, x0, y0, x1, y1), 5000);
}

// A player follows the arrow as it is drawn: presses where it starts and drags to where its
// head points, both read from the geometry the drawing uses (the quad and its turn, in drawing
// units). Every move so made is the planned one, those that wrap round the edge included.
TEST_F(BoardWindowTest, FollowingTheArrowAsDrawnMakesThePlannedMoveRoundTheEdgeToo) {
    for (const GameType type : {BASIC, FIXED}) {
        SCOPED_TRACE(type == BASIC ? "BASIC" : "FIXED");
        open(5, type);
        // Drawing units (-1 .. 1, upwards) to the canvas' pixels: the board is drawn 5 pixels in.
        auto pixel = [&](double ux, double uy) {
            return wxPoint(5 + static_cast<int>((ux + 1) / 2 * (kCanvasSide - 10)),
                           5 + static_cast<int>((1 - uy) / 2 * (kCanvasSide - 10)));
        };
        int wrapping = 0;
        for (int step = 0; step < 40 && wrapping < 2 && !game.solved; ++step) {
            hints.request();
            const hint::HintMove move = hints.shownMove();
            ASSERT_TRUE(move.valid);
            ASSERT_EQ(move.kind, 1);
            const BoardScene scene(game, canvas()->input, kCanvasSide, kCanvasSide);
            const HintArrow arrow = scene.hintArrow(move);
            const double turn = arrow.angle * 3.14159265358979323846 / 180, length = arrow.x1 - arrow.x0;
            const double tailY = (arrow.y0 + arrow.y1) / 2;
            const wxPoint tail = pixel(arrow.x0, tailY);
            const wxPoint head = pixel(arrow.x0 + length * std::cos(turn), tailY + length * std::sin(turn));
            for (const wxPoint& p : {tail, head}) {
                ASSERT_GE(std::min(p.x, p.y), 5) << "the whole arrow is in view";
                ASSERT_LT(std::max(p.x, p.y), kCanvasSide - 5) << "the whole arrow is in view";
            }
            // The planned move from the cell the plan names: does it cross the edge?
            const auto [zr, zc] = freeCell(game.currentBoard);
            const bool alongRow = move.fromRow == move.toRow;
            const int from = alongRow ? move.fromCol - 2 + zc : move.fromRow - 2 + zr;
            int d = ((alongRow ? move.toCol - move.fromCol : move.toRow - move.fromRow) % 5 + 5) % 5;
            if (d > 2) d -= 5;
            const int fromOnBoard = ((from % 5) + 5) % 5;
            if (fromOnBoard + d < 0 || fromOnBoard + d > 4) {
                ++wrapping;
                hintBlinkAtFull();
                capture();  // kept for looking with MORVIK_RENDER_SHOTS
            }
            Matrix expected = game.currentBoard.centredCopy();
            hint::applySlide(expected, move);
            const int advanced = hints.content()->advanced;
            drag(tail, head, 8);
            ASSERT_EQ(game.currentBoard.centredCopy(), expected) << "step " << step << ": the planned move";
            if (hints.content()) {
                EXPECT_EQ(hints.content()->advanced, advanced + 1);
            }
        }
        EXPECT_EQ(wrapping, 2) << "the board of the fixed seed has moves round the edge";
        leaveBoard();
        closeFrame();
    }
}

// Before a press, the hovered cell shows what the press will do: the ends of the row and column
// it slides marked in gold; for a colour lying on its line, which shears the board, the ends of
// every line in red and a red frame round the path it carries. The keyboard's cursor shows the
// same. Read where the drawing puts them, in the frame drawn.
TEST_F(BoardWindowTest, TheHoveredCellShowsWhetherAPressSlidesItsLineOrShearsTheBoard) {
    open(5, FIXED);
    // Most colours on their lines: two cells of two colours exchanged.
    Matrix nearly = game.targetBoard;
    const auto [tr, tc] = freeCell(nearly);
    const Cell a{(tr + 1) % 5, (tc + 1) % 5}, b{(tr + 2) % 5, (tc + 1) % 5};
    std::swap(nearly.cell(a.first, a.second), nearly.cell(b.first, b.second));
    game.currentBoard = nearly;
    game.evaluate(false);
    settle();
    auto pixel = [&](double ux, double uy) {
        return wxPoint(5 + static_cast<int>((ux + 1) / 2 * (kCanvasSide - 10)),
                       5 + static_cast<int>((1 - uy) / 2 * (kCanvasSide - 10)));
    };
    auto near = [](const std::array<int, 3>& p, int r, int g, int b) {
        return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
    };
    // The ticks drawn in the colour, as many as the shapes name.
    auto ticksShown = [&](const Frame& shot, const PressPreviewShapes& shapes, int r, int g, int b) {
        int shown = 0;
        for (const PreviewTick& t : shapes.ticks) {
            const wxPoint p = pixel((2 * t.baseX + t.tipX) / 3, (2 * t.baseY + t.tipY) / 3);
            shown += near(shot.at(p.x, p.y), r, g, b) ? 1 : 0;
        }
        return shown;
    };
    struct Look {
        Cell cell;
        bool shear;
    };
    std::vector<Look> looks;
    for (int r = 0; r < 5 && looks.size() < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            const PressStart start = pressStartOn(game, {r, c});
            const bool shear = start == PressStart::PathMove;
            if (start == PressStart::BoardDrag || r == freeCell(game.currentBoard)[0] || c == freeCell(game.currentBoard)[1])
                continue;
            if (std::none_of(looks.begin(), looks.end(), [&](const Look& l) { return l.shear == shear; }))
                looks.push_back({{r, c}, shear});
        }
    ASSERT_EQ(looks.size(), 2u) << "a cell that slides and one that shears";
    for (const bool byKeyboard : {false, true})
        for (const Look& look : looks) {
            SCOPED_TRACE(::testing::Message() << (byKeyboard ? "cursor" : "pointer") << " on " << look.cell.first << ","
                                              << look.cell.second << (look.shear ? " (shear)" : " (slide)"));
            if (byKeyboard) {
                leaveBoard();
                canvas()->keyboard.moveCursor(look.cell.first - canvas()->keyboard.row(),
                                              look.cell.second - canvas()->keyboard.col());
            } else {
                moveTo(cellPoint(look.cell.first, look.cell.second));
            }
            ASSERT_TRUE(pumpUntil([&] { return canvas()->input.hoverRow == look.cell.first && canvas()->input.hoverCol == look.cell.second; }));
            // A hovered cell never rests (it wobbles); the next frame drawn shows the preview.
            const Frame shot = capture();
            const BoardScene scene(game, canvas()->input, kCanvasSide, kCanvasSide);
            const PressPreviewShapes shapes = scene.pressPreview();
            EXPECT_EQ(shapes.shear, look.shear);
            if (look.shear) {
                EXPECT_EQ(shapes.ticks.size(), 20u) << "both ends of every row and column";
                EXPECT_EQ(ticksShown(shot, shapes, 237, 77, 56), 20);
                ASSERT_EQ(shapes.pathFrames.size(), 4u);
                for (const auto& [x, y] : shapes.pathFrames) {
                    const wxPoint p = pixel(x + scene.span * 0.06, y + scene.span / 2);
                    // The keyboard's cursor is drawn over its own cell's frame.
                    if (byKeyboard && p.x / cell() == look.cell.second && p.y / cell() == look.cell.first) continue;
                    EXPECT_TRUE(near(shot.at(p.x, p.y), 237, 77, 56)) << "the path's frame";
                }
            } else {
                EXPECT_EQ(shapes.ticks.size(), 4u) << "both ends of the row and the column";
                EXPECT_EQ(ticksShown(shot, shapes, 255, 219, 107), 4);
                EXPECT_TRUE(shapes.pathFrames.empty());
            }
        }
    leaveBoard();
}

TEST_F(BoardWindowTest, TheGoalsLinesCrossTheFreeCellWhileTheSwitchIsOn) {
    open(5);
    ASSERT_TRUE(game.switches.goalLines) << "on unless the player switched them off";
    const Frame on = capture();
    game.switches.goalLines = false;
    const Frame off = capture();
    const auto [zr, zc] = freeCell(game.currentBoard);
    // A thin strip along the free cell's row, over the next cell, and one along its column
    // over the cell below: the row and the column are two of the goal's lines.
    const auto [rx0, ry0, rx1, ry1] = drawnCell(zr, (zc + 1) % 5);
    const int rowMiddle = (ry0 + ry1) / 2;
    EXPECT_GT(on.difference(off, rx0, rowMiddle - 1, rx1, rowMiddle + 2), 3 * (rx1 - rx0) * 10) << "the row's line";
    const auto [cx0, cy0, cx1, cy1] = drawnCell((zr + 1) % 5, zc);
    const int columnMiddle = (cx0 + cx1) / 2;
    EXPECT_GT(on.difference(off, columnMiddle - 1, cy0, columnMiddle + 2, cy1), 3 * (cy1 - cy0) * 10) << "the column's line";
    // Faint: the strip keeps most of what lies under it.
    EXPECT_LT(on.difference(off, rx0, rowMiddle - 1, rx1, rowMiddle + 2), 3 * (rx1 - rx0) * 3 * 160);
}

// The window around the board remembers its size; the canvas only follows it.
TEST_F(BoardWindowTest, ResizingTheCanvasResizesItsCellsAndWritesNoSetting) {
    open(7);
    frame->SetClientSize(500, 420);
    EXPECT_TRUE(pumpUntil([&] { return canvas()->input.cellWidth == canvas()->GetClientSize().x / 7; }, 3000));
    EXPECT_FALSE(game.config->has("MV7/width"));
    EXPECT_FALSE(game.config->has("MV7/height"));
}

} // namespace
} // namespace morvik::render_test
