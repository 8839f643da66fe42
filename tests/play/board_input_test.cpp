// The board's mouse input on a real game state: marking, drags and their rounding, blocked
// lines, the swap, the click after a win, and gestures that did not start on the board.
#include <fstream>
#include <iterator>

#include "play_fixture.h"

#include <functional>

#include "core/play_move.h"

namespace morvik::testing {
namespace {

class BoardInputTest : public PlayTest {};

TEST_F(BoardInputTest, HoverMarksTheWholeColourAndNothingOnTheFreeCell) {
    start(5, BASIC);
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    input.onMotion(centre(zc), centre(zr), false);
    EXPECT_TRUE(input.marked.empty());

    const int col = (zc + 1) % 5;
    input.onMotion(centre(col), centre(zr), false);
    const int v = game.currentBoard.cell(zr, col);
    ASSERT_EQ(input.marked.size(), 4u);
    for (const Cell& c : input.marked) EXPECT_EQ(game.currentBoard.cell(c.first, c.second), v);
    EXPECT_TRUE(std::is_sorted(input.marked.begin(), input.marked.end()));

    // Moving within the same colour draws nothing new; leaving clears, unless a drag holds the mouse.
    const int redraws = canvas.count("redraw");
    input.onMotion(centre(col) + 20, centre(zr) + 20, false);
    EXPECT_EQ(canvas.count("redraw"), redraws);
    canvas.captured = true;
    input.onLeaveWindow();
    EXPECT_EQ(input.marked.size(), 4u);
    canvas.captured = false;
    input.onLeaveWindow();
    EXPECT_TRUE(input.marked.empty());
    EXPECT_EQ(input.hoverRow, -1);
    EXPECT_EQ(input.hoverCol, -1);
}

// Gestures that commit nothing leave nothing to undo, and what could be redone stays.
TEST_F(BoardInputTest, AGestureThatCommitsNothingLeavesNoUndoEntry) {
    struct Case {
        const char* name;
        std::int32_t type;
        // The gesture, given where the free cell is.
        std::function<void(Cell freeCell)> gesture;
    };
    const std::vector<Case> cases = {
        {"release on the pressed cell", BASIC,
         [this](Cell z) {
             const int r = (z.first + 1) % 5, c = (z.second + 1) % 5;
             input.onMotion(centre(c), centre(r), false);
             input.onLeftDown(centre(c), centre(r));
             input.onLeftUp(centre(c), centre(r));
         }},
        {"a drag of under half a cell", BASIC,
         [this](Cell z) {
             const int r = (z.first + 1) % 5, c = (z.second + 1) % 5;
             input.onMotion(centre(c), centre(r), false);
             input.onLeftDown(centre(c), centre(r));
             input.onMotion(centre(c) + 30, centre(r), true);
             input.onLeftUp(centre(c) + 40, centre(r));
         }},
        {"a blocked drag of the free cell's row", FIXED,
         [this](Cell z) { dragCells(z.first, (z.second + 1) % 5, 0, 1); }},
        {"a slide all the way round", BASIC,
         [this](Cell z) { dragCells((z.first + 1) % 5, z.second, 0, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(5, c.type);
        // Something to redo: a move made and undone.
        int zr = 0, zc = 0;
        game.currentBoard.findZero(zr, zc);
        ASSERT_TRUE(playMove(game, Move::row((zr + 1) % 5, 1)).boardChanged);
        game.undo();
        ASSERT_TRUE(game.history.canRedo());
        host.sounds.clear();
        const Matrix before = game.currentBoard;
        const std::uint32_t moves = game.movesCount;
        c.gesture({zr, zc});
        EXPECT_FALSE(canvas.captured);
        EXPECT_EQ(game.currentBoard, before);
        EXPECT_EQ(game.movesCount, moves);
        EXPECT_FALSE(game.history.canUndo());
        EXPECT_EQ(game.history.redoEntries().size(), 1u);
        EXPECT_EQ(host.count(SoundId::Move), 0);
        EXPECT_EQ(game.phase, Idle);
    }
}

// A committed drag takes one entry, whose boards are the board before and after it.
TEST_F(BoardInputTest, ACommittedDragTakesOneUndoEntryHoldingItsMove) {
    start(5, BASIC);
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    const Matrix before = game.currentBoard;
    const int row = (zr + 1) % 5;
    dragCells(row, (zc + 1) % 5, 0, 2);
    ASSERT_EQ(game.history.undoEntries().size(), 1u);
    const HistoryEntry& e = game.history.undoEntries().back();
    EXPECT_EQ(e.move, Move::row(row, 2));
    EXPECT_EQ(e.before, before);
    EXPECT_EQ(e.after, game.currentBoard);
    EXPECT_EQ(host.count(SoundId::Press), 1);
    EXPECT_EQ(host.count(SoundId::Move), 1);
    EXPECT_EQ(canvas.count("updateUI"), 1);
}

TEST_F(BoardInputTest, ReleaseRoundsToTheNearestCellHalvesAwayFromZero) {
    struct Case {
        int dx, dy, expectCells;
    };
    const Case cases[] = {{49, 0, 0}, {50, 0, 1}, {-49, 0, 0}, {-50, 0, -1}, {149, 3, 1}, {150, 3, 2},
                          {0, 50, 1}, {2, -50, -1}, {0, -49, 0}, {-251, 0, -3}};
    for (const Case& c : cases) {
        start(5, BASIC);
        // The goal with row 0 turned: no colour of row 0 lies on one line, so no press there
        // starts a full path move. The free cell stays at (2, 2).
        setBoard(goalBoard(5).rotateRow(1, 0));
        const int x = centre(0), y = centre(0);  // row 0 and column 0 do not hold the free cell
        Matrix expected = game.currentBoard;
        if (c.dx != 0 && std::abs(c.dx) > std::abs(c.dy))
            expected.rotateRow(c.expectCells, 0);
        else
            expected.rotateColumn(c.expectCells, 0);
        input.onMotion(x, y, false);
        input.onLeftDown(x, y);
        input.onMotion(x + c.dx, y + c.dy, true);
        input.onLeftUp(x + c.dx, y + c.dy);
        EXPECT_EQ(game.currentBoard, expected) << "drag " << c.dx << "," << c.dy;
        EXPECT_EQ(game.movesCount, c.expectCells != 0 ? 1u : 0u) << "drag " << c.dx << "," << c.dy;
    }
}

TEST_F(BoardInputTest, DragOntoTheFreeCellMovesTheWholeBoardOutsideFixed) {
    for (const std::int32_t type : {BASIC, FIXED}) {
        start(5, type);
        const Matrix before = game.currentBoard;
        int zr = 0, zc = 0;
        before.findZero(zr, zc);
        const int col = (zc + 1) % 5;  // beside the free cell, in its row
        input.onMotion(centre(col), centre(zr), false);
        input.onLeftDown(centre(col), centre(zr));
        input.onMotion(centre(zc), centre(zr), true);  // onto the free cell before any axis
        EXPECT_EQ(game.phase, BoardDrag);
        EXPECT_TRUE(input.drag.horizontal && input.drag.vertical);
        input.onMotion(centre(zc) - 100, centre(zr) + 200, true);
        input.onLeftUp(centre(col) - 200, centre(zr) + 200);
        Matrix expected = before;
        if (type != FIXED) expected.rotateAllRows(-2).rotateAllColumns(2);
        EXPECT_EQ(game.currentBoard, expected) << gameTypeName(type);
        EXPECT_EQ(game.movesCount, 0u);
        EXPECT_EQ(game.phase, Idle);
    }
}

// The press and the drag it starts are the board input's own: the drawing reads them there. A
// line drag carries its pressed line and follows the pointer along it; the release clears the
// axis and the pixels.
TEST_F(BoardInputTest, TheDragGestureKeepsThePressTheAxisAndThePointer) {
    struct Case {
        int dRow, dCol;
        bool horizontal, vertical;
    };
    const Case cases[] = {{0, 2, true, false}, {2, 0, false, true}};
    for (const Case& c : cases) {
        start(5, BASIC);
        int zr = 0, zc = 0;
        game.currentBoard.findZero(zr, zc);
        const int row = (zr + 1) % 5, col = (zc + 1) % 5;  // off the free cell's lines
        const int toRow = (row + c.dRow) % 5, toCol = (col + c.dCol) % 5;
        input.onMotion(centre(col), centre(row), false);
        input.onLeftDown(centre(col), centre(row));
        EXPECT_EQ(input.drag.pressX, centre(col));
        EXPECT_EQ(input.drag.pressY, centre(row));
        EXPECT_EQ(input.drag.pressRow, row);
        EXPECT_EQ(input.drag.pressCol, col);
        EXPECT_FALSE(input.drag.horizontal || input.drag.vertical) << "no axis before the pointer moves";

        input.onMotion(centre(col) + 10 * c.dCol, centre(row) + 10 * c.dRow, true);
        input.onMotion(centre(toCol), centre(toRow), true);
        EXPECT_EQ(input.drag.horizontal, c.horizontal);
        EXPECT_EQ(input.drag.vertical, c.vertical);
        EXPECT_EQ(input.drag.pressRow, toRow) << "a vertical drag follows the pointer down its column";
        EXPECT_EQ(input.drag.pressCol, toCol) << "a horizontal drag follows the pointer along its row";
        // The pointer counts along the drag's axis only.
        EXPECT_EQ(input.drag.dragX, c.horizontal ? centre(toCol) : centre(col));
        EXPECT_EQ(input.drag.dragY, c.vertical ? centre(toRow) : centre(row));

        input.onLeftUp(centre(toCol), centre(toRow));
        EXPECT_FALSE(input.drag.horizontal || input.drag.vertical);
        EXPECT_EQ(input.drag.pressX, 0);
        EXPECT_EQ(input.drag.dragX, 0);
        EXPECT_EQ(game.movesCount, 1u);
    }
}

TEST_F(BoardInputTest, TheFreeCellsLinesAreBlockedInFixedAndZenOnly) {
    struct Case {
        std::int32_t type;
        bool horizontal;
        bool blocked;
    };
    const Case cases[] = {{FIXED, true, true}, {FIXED, false, true}, {ZEN, true, true},
                          {ZEN, false, true}, {BASIC, true, false}, {HIDDEN, false, false}};
    for (const Case& c : cases) {
        start(5, c.type);
        const Matrix before = game.currentBoard;
        int zr = 0, zc = 0;
        before.findZero(zr, zc);
        // A cell in the free cell's row (dragged along it) or column (dragged along it).
        const int row = c.horizontal ? zr : (zr + 1) % 5, col = c.horizontal ? (zc + 1) % 5 : zc;
        const int dx = c.horizontal ? 100 : 0, dy = c.horizontal ? 0 : 100;
        input.onMotion(centre(col), centre(row), false);
        input.onLeftDown(centre(col), centre(row));
        input.onMotion(centre(col) + dx / 10, centre(row) + dy / 10, true);
        input.onMotion(centre(col) + dx, centre(row) + dy, true);
        EXPECT_EQ(game.phase, c.blocked ? DragBlocked : LineDrag) << gameTypeName(c.type);
        input.onMotion(centre(col) + 2 * dx, centre(row) + 2 * dy, true);
        input.onLeftUp(centre(col) + dx, centre(row) + dy);
        Matrix expected = before;
        if (!c.blocked) c.horizontal ? expected.rotateRow(1, zr) : expected.rotateColumn(1, zc);
        EXPECT_EQ(game.currentBoard, expected) << gameTypeName(c.type);
        EXPECT_EQ(game.movesCount, c.blocked ? 0u : 1u);
    }
}

TEST_F(BoardInputTest, ZenPressesStartAFullPathMoveThatADoubleClickKeeps) {
    start(5, ZEN);
    const Cell at = boardCell(0, 0);
    input.onMotion(centre(at.second), centre(at.first), false);
    input.onLeftDown(centre(at.second), centre(at.first));
    EXPECT_EQ(game.phase, PathMove);
    ASSERT_NE(input.moveController, nullptr);
    input.onLeftUp(centre(at.second), centre(at.first));
    input.onLeftDClick(centre(at.second), centre(at.first));
    EXPECT_EQ(game.phase, PathMove);
    EXPECT_NE(input.moveController, nullptr);
    input.onLeftUp(centre(at.second), centre(at.first));
    EXPECT_EQ(input.moveController, nullptr);
}

TEST_F(BoardInputTest, OutsideZenAColourOnOneLineShearsUnlessDoubleClicked) {
    start(5, BASIC);
    // The goal with column 0 turned: only the centre column's colour still lies on its line.
    Matrix board = goalBoard(5);
    board.rotateColumn(1, 0);
    setBoard(board);
    const Cell at{1, 2};
    const int v = board.cell(1, 2);
    input.onMotion(centre(at.second), centre(at.first), false);
    ASSERT_EQ(input.marked.size(), 4u) << "value " << v;
    input.onLeftDown(centre(at.second), centre(at.first));
    EXPECT_EQ(game.phase, PathMove);
    input.onLeftUp(centre(at.second), centre(at.first));
    input.onMotion(centre(at.second), centre(at.first), false);
    input.onLeftDClick(centre(at.second), centre(at.first));
    EXPECT_EQ(game.phase, LineDrag);
    EXPECT_EQ(input.moveController, nullptr);
    input.onMotion(centre(at.second) + 10, centre(at.first), true);
    input.onMotion(centre(at.second) + 100, centre(at.first), true);
    input.onLeftUp(centre(at.second) + 100, centre(at.first));
    EXPECT_EQ(game.currentBoard, Matrix(board).rotateRow(1, 1));
}

TEST_F(BoardInputTest, DoubleClickOnTheFreeCellSwapsItsRowIntoItsColumnOverOneSecond) {
    start(7, BASIC);
    const Matrix before = game.currentBoard;
    int zr = 0, zc = 0;
    before.findZero(zr, zc);
    Matrix expected = before;
    for (int k = 1; k < 7; ++k) std::swap(expected.cell(zr, zc - k), expected.cell(zr + k, zc));

    input.onMotion(centre(zc), centre(zr), false);
    input.onLeftDown(centre(zc), centre(zr));
    input.onLeftUp(centre(zc), centre(zr));
    input.onLeftDClick(centre(zc), centre(zr));
    EXPECT_EQ(game.phase, Swap);
    input.onLeftUp(centre(zc), centre(zr));
    for (int frame = 0; frame < 100 && input.isSwapRunning(); ++frame) {
        // Everything the mouse does meanwhile is ignored.
        input.onLeftDown(centre(0), centre(0));
        input.onMotion(centre(0) + 300, centre(0), true);
        input.onLeftUp(centre(0) + 300, centre(0));
        clock.ms += 16;
        input.advanceSwap();
    }
    EXPECT_EQ(game.phase, Idle);
    EXPECT_EQ(game.currentBoard, expected);
    EXPECT_EQ(game.movesCount, 0u);
}

TEST_F(BoardInputTest, ASwapWithStalledFramesStillMakesEveryExchangeOnce) {
    // Redraws at 5 ms, one stall to 700 ms, then the end: the result is the same as at 60 frames a second.
    for (const std::uint32_t size : {5u, 13u}) {
        start(size, BASIC);
        const Matrix before = game.currentBoard;
        int zr = 0, zc = 0;
        before.findZero(zr, zc);
        Matrix expected = before;
        for (int k = 1; k < static_cast<int>(size); ++k) std::swap(expected.cell(zr, zc - k), expected.cell(zr + k, zc));
        input.onLeftDClick(centre(zc), centre(zr));
        ASSERT_EQ(game.phase, Swap);
        input.onLeftUp(centre(zc), centre(zr));
        clock.ms += 5;
        input.advanceSwap();
        clock.ms += 695;
        input.advanceSwap();
        clock.ms += 340;
        input.advanceSwap();
        EXPECT_FALSE(input.isSwapRunning());
        EXPECT_EQ(game.currentBoard, expected) << "size " << size;
    }
}

TEST_F(BoardInputTest, HoldingTheButtonPastTheSwapCommitsNoMove) {
    start(5, BASIC);
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    input.onLeftDClick(centre(zc), centre(zr));
    clock.ms += 1100;
    input.advanceSwap();
    EXPECT_FALSE(input.isSwapRunning());
    const Matrix swapped = game.currentBoard;
    input.onLeftUp(centre(zc), centre(zr));
    EXPECT_EQ(game.currentBoard, swapped);
    EXPECT_EQ(game.movesCount, 0u);
}

TEST_F(BoardInputTest, AGestureBegunOffTheBoardChangesNothing) {
    start(5, BASIC);
    // One real move first, so the press snapshot is a board the game has left.
    const Cell at = boardCell(0, 0);
    dragCells(at.first, at.second, 0, 1);
    ASSERT_EQ(game.movesCount, 1u);
    const Matrix after = game.currentBoard;
    const auto undo = game.history.undoEntries().size();
    // Button pressed outside the canvas, dragged in and released.
    input.onMotion(centre(1), centre(1), true);
    input.onMotion(centre(3), centre(1), true);
    input.onLeftUp(centre(3), centre(1));
    EXPECT_EQ(game.currentBoard, after);
    EXPECT_EQ(game.movesCount, 1u);
    EXPECT_EQ(game.history.undoEntries().size(), undo);
}

TEST_F(BoardInputTest, TheClickAfterAWinStartsTheNextGame) {
    start(5, BASIC);
    game.wonFlag = true;
    game.panelMode = PANEL_BONUS;
    game.flashCount = 2;
    hints.replace(std::make_unique<hint::DummyHint>(game));
    input.onLeftDown(centre(1), centre(1));
    EXPECT_EQ(hints.content(), nullptr);
    EXPECT_FALSE(game.history.canUndo());
    clock.seconds += 5;
    input.onLeftUp(centre(1), centre(1));
    EXPECT_FALSE(game.wonFlag);
    EXPECT_EQ(game.panelMode, 1);
    EXPECT_EQ(game.flashCount, 0);
    EXPECT_EQ(game.boardSize, 5u);
    EXPECT_FALSE(game.currentBoard == game.targetBoard);
    EXPECT_EQ(game.movesCount, 0u);

    // In a tournament the next game is of the current level's size and type.
    game.tournament = std::make_unique<SameLevelTournament>(7);
    game.tournament->currentLevel = 3;
    game.tournamentActive = true;
    game.wonFlag = true;
    input.onLeftDown(centre(1), centre(1));
    input.onLeftUp(centre(1), centre(1));
    EXPECT_EQ(game.boardSize, game.tournament->currentSize());
    EXPECT_EQ(game.gameType, game.tournament->currentType());
}

TEST_F(BoardInputTest, ACanvasSmallerThanTheBoardNeverDividesByZero) {
    start(13, BASIC);
    input.onSize(5, 0);
    input.onMotion(3, 0, false);
    input.onLeftDown(4, 0);
    input.onMotion(-7, 9, true);
    input.onLeftUp(40, 2);
    EXPECT_EQ(game.phase, Idle);
}

// pressStartOn tells tests which cells a drag moves as a line: it must say for every cell what
// a press there really starts, on shuffled boards and on a nearly solved
// one (where most colours lie on their lines), in every game type.
TEST_F(BoardInputTest, PressStartOnNamesWhatAPressOnEveryCellStarts) {
    int seen[3] = {0, 0, 0};
    for (const std::int32_t type : {BASIC, FIXED, HIDDEN, ZEN})
        for (const std::int64_t seconds : {1'700'000'000LL, 1'700'000'001LL, 1'700'000'002LL, -1LL}) {
            clock.seconds = seconds < 0 ? 1'700'000'003 : seconds;
            start(5, type);
            if (seconds < 0) {
                Matrix nearly = game.targetBoard;
                nearly.rotateRow(1, 0);
                setBoard(nearly);
            }
            const Matrix board = game.currentBoard;
            for (int r = 0; r < n(); ++r)
                for (int c = 0; c < n(); ++c) {
                    SCOPED_TRACE("type " + std::to_string(type) + " cell " + std::to_string(r) + "," + std::to_string(c));
                    const PressStart said = pressStartOn(game, {r, c});
                    input.onMotion(centre(c), centre(r), false);
                    input.onLeftDown(centre(c), centre(r));
                    // The press decides between a line and a path; the first motion finds the
                    // free cell under the pointer.
                    if (said != PressStart::BoardDrag) {
                        EXPECT_EQ(game.phase, said == PressStart::PathMove ? PathMove : LineDrag);
                    }
                    input.onMotion(centre(c) + 10, centre(r), true);
                    if (said == PressStart::BoardDrag) {
                        EXPECT_EQ(game.phase, BoardDrag);
                    }
                    ++seen[int(said)];
                    input.onLeftUp(centre(c), centre(r));
                    game.currentBoard = board;
                    game.history.clear();
                }
        }
    EXPECT_GT(seen[int(PressStart::LineDrag)], 0);
    EXPECT_GT(seen[int(PressStart::BoardDrag)], 0);
    EXPECT_GT(seen[int(PressStart::PathMove)], 0);
}

// The board shows, while a cell is hovered, what a press there will do: the lines it moves and,
// for a full path move, the colour it carries. Every press then does what its preview showed,
// dragged along either axis, with and without a hint on show (whose arrow's line slides even
// where its colour lies on a line), in every game type.
TEST_F(BoardInputTest, EveryPressDoesWhatItsPreviewShowed) {
    int shears = 0, slides = 0;
    for (const std::int32_t type : {BASIC, FIXED, HIDDEN, ZEN})
        for (const bool hinted : {false, true})
            for (const bool horizontal : {true, false}) {
                clock.seconds = 1'700'000'003;
                start(5, type);
                // Most colours on their lines: many presses shear.
                Matrix nearly = game.targetBoard;
                nearly.rotateRow(1, 0);
                setBoard(nearly);
                if (hinted) hints.request();
                const Matrix board = game.currentBoard;
                for (int r = 0; r < n(); ++r)
                    for (int c = 0; c < n(); ++c) {
                        SCOPED_TRACE(::testing::Message() << "type " << type << (hinted ? " hinted" : "")
                                                          << (horizontal ? " across" : " down") << " cell " << r << "," << c);
                        if (hinted && !hints.busy()) hints.request();
                        input.onMotion(centre(c), centre(r), false);
                        const PressPreview preview = input.previewAt({input.hoverRow, input.hoverCol});
                        ASSERT_EQ(preview, input.previewAt({r, c}));
                        input.onLeftDown(centre(c), centre(r));
                        if (preview.start != PressStart::BoardDrag && type != ZEN) {
                            EXPECT_EQ(game.phase, preview.start == PressStart::PathMove ? PathMove : LineDrag);
                        }
                        const int dx = horizontal ? kCell : 0, dy = horizontal ? 0 : kCell;
                        input.onMotion(centre(c) + dx / 10, centre(r) + dy / 10, true);
                        input.onMotion(centre(c) + dx, centre(r) + dy, true);
                        input.onLeftUp(centre(c) + dx, centre(r) + dy);
                        // The lines that changed are among those the preview showed.
                        for (int k = 0; k < n(); ++k) {
                            bool changed = false;
                            for (int j = 0; j < n(); ++j)
                                changed |= horizontal ? game.currentBoard.cell(k, j) != board.cell(k, j)
                                                      : game.currentBoard.cell(j, k) != board.cell(j, k);
                            const auto& shown = horizontal ? preview.rows : preview.cols;
                            if (changed && preview.start != PressStart::BoardDrag) {
                                EXPECT_NE(std::find(shown.begin(), shown.end(), k), shown.end()) << "line " << k << " moved";
                            }
                        }
                        if (preview.start == PressStart::PathMove) {
                            ++shears;
                            EXPECT_EQ(static_cast<int>(preview.path.size()), n() - 1) << "the colour's whole path";
                            EXPECT_NE(std::find(preview.path.begin(), preview.path.end(), Cell{r, c}), preview.path.end());
                            if (type != ZEN) {
                                for (const Cell& p : preview.path) EXPECT_EQ(board.cell(p.first, p.second), board.cell(r, c));
                            }
                        } else if (preview.start == PressStart::LineDrag) {
                            ++slides;
                            EXPECT_TRUE(preview.path.empty());
                            EXPECT_LE(preview.rows.size() + preview.cols.size(), 2u);
                        }
                        game.currentBoard = board;
                        game.wonFlag = false;  // a press may have solved the board
                        game.evaluate(false);
                        game.history.clear();
                        if (hinted) hints.drop();
                    }
            }
    EXPECT_GT(shears, 0);
    EXPECT_GT(slides, 0);

    // On the line the arrow slides, a colour lying on its line shows (and gives) the slide.
    std::ifstream file(MORVIK_PLAY_GAMES "/recipe_presses_colour_on_line.txt");
    ASSERT_TRUE(game.loadGameText(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>())));
    input.onSize(5 * kCell, 5 * kCell);
    hints.request();
    perform(hints.peekNext());
    const Cell at = boardCell(3, 4);
    ASSERT_EQ(pressStartOn(game, at), PressStart::PathMove) << "without the hint: a shear";
    const PressPreview preview = input.previewAt(at);
    EXPECT_EQ(preview.start, PressStart::LineDrag);
    EXPECT_EQ(preview.rows, std::vector<int>{at.first});
    EXPECT_TRUE(preview.path.empty());
}

} // namespace
} // namespace morvik::testing
