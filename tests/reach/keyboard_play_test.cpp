// Keyboard play on the real main window: the cursor, the slides, the swap and the hint key
// against what the mouse does on the same position.
#include "reach_fixture.h"

namespace morvik::reach_test {
namespace {

using KeyboardPlayTest = ReachTest;

enum class Action { Slide, Swap };

// Where the pressed cell lies, relative to the free cell (zr, zc) of the position.
struct PlayCase {
    const char* name;
    GameType type;
    bool nearGoal;  // the goal with one row turned: most colours lie on their lines
    Action action;
    int rowFromFree, colFromFree;  // added to the free cell; a large value means "the last index"
    int dRow, dCol;                // the slide
    bool countsAMove;              // the mouse and the keys both commit a counted move
};

constexpr int kLast = 100;

TEST_F(KeyboardPlayTest, KeysCommitExactlyWhatTheMouseCommits) {
    app.runCommand(CMD_NEW_GAME_5);
    settle();
    const int n = 5;
    const std::vector<PlayCase> cases = {
        {"row right", BASIC, false, Action::Slide, 2, 1, 0, 1, true},
        {"column up", BASIC, false, Action::Slide, 1, 2, -1, 0, true},
        {"row right over the edge", BASIC, false, Action::Slide, 1, kLast, 0, 1, true},
        {"column down over the edge", HIDDEN, false, Action::Slide, kLast, 1, 1, 0, true},
        {"free cell drags the board", BASIC, false, Action::Slide, 0, 0, 0, 1, false},
        {"free cell's row", BASIC, false, Action::Slide, 0, 1, 0, -1, true},
        {"free cell's row is locked", FIXED, false, Action::Slide, 0, 1, 0, 1, false},
        {"free cell's column is locked", FIXED, false, Action::Slide, 1, 0, 1, 0, false},
        {"board is not dragged", FIXED, false, Action::Slide, 0, 0, 1, 0, false},
        {"other row", FIXED, false, Action::Slide, 2, 2, 0, -1, true},
        {"colour on its line: full path move", BASIC, true, Action::Slide, 0, 1, 1, 0, true},
        {"ZEN line moves by one", ZEN, false, Action::Slide, 2, 1, 0, 1, true},
        {"ZEN column moves by one", ZEN, false, Action::Slide, 1, 2, 1, 0, true},
        {"swap on the free cell", BASIC, false, Action::Swap, 0, 0, 0, 0, false},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        app.game.gameType = c.type;
        app.game.newGame(n);
        if (c.nearGoal) {
            app.game.currentBoard = app.game.targetBoard;
            app.game.currentBoard.rotateRow(1, 0);
        }
        const Matrix start = app.game.currentBoard;
        int zr = 0, zc = 0;
        start.findZero(zr, zc);
        const int row = c.rowFromFree == kLast ? n - 1 : (zr + c.rowFromFree) % n;
        const int col = c.colFromFree == kLast ? n - 1 : (zc + c.colFromFree) % n;

        restore(start);
        awayFromPanels();
        cursorTo(row, col);
        if (c.action == Action::Slide) {
            const int arrow = c.dCol > 0 ? WXK_RIGHT : c.dCol < 0 ? WXK_LEFT : c.dRow > 0 ? WXK_DOWN : WXK_UP;
            key(arrow, wxMOD_SHIFT);
        } else {
            key(WXK_SPACE);
        }
        // FIXED refuses these gestures: they commit nothing and leave no undo entry.
        const bool refused = c.type == FIXED && !c.countsAMove;
        // Every committed move leaves an undo entry: waiting for it keeps a late key from being
        // taken for one that did nothing. A refused gesture is over once its key or button
        // release has arrived (key and dragOnBoard wait for it). The swap runs for a second
        // after its double click: it is done once the board has changed and rests.
        auto done = [&] {
            if (c.action == Action::Swap) return app.game.phase == Idle && !(app.game.currentBoard == start);
            return (refused || app.game.history.canUndo()) && app.game.phase == Idle;
        };
        ASSERT_TRUE(pumpUntil(done, 3000)) << record();
        const MoveRecord keys = record();

        restore(start);
        const wxPoint from = cellCentre(row, col);
        if (c.action == Action::Slide) {
            const wxSize canvas = board()->GetClientSize();
            dragOnBoard(from, from + wxPoint(c.dCol * canvas.x / n, c.dRow * canvas.y / n));
        } else {
            moveTo(from, board());
            sim.MouseDblClick();
            pump(60);
        }
        ASSERT_TRUE(pumpUntil(done, 3000)) << record();
        const MoveRecord mouse = record();

        EXPECT_EQ(keys, mouse);
        EXPECT_EQ(keys.moves, c.countsAMove ? 1u : 0u);
        if (c.countsAMove || c.action == Action::Swap) {
            EXPECT_FALSE(keys.board == start);
        }
        EXPECT_EQ(keys.undoEntries, refused ? 0u : 1u) << "an undo entry for exactly the committed move";
        if (c.nearGoal) {
            Matrix plain = start;
            plain.rotateColumn(c.dRow, col);
            EXPECT_FALSE(keys.board == plain) << "every column was sheared, not only the pressed one";
        }
    }
}

TEST_F(KeyboardPlayTest, TheCursorWrapsAndFollowsItsPiece) {
    app.runCommand(CMD_NEW_GAME_7);
    settle();
    KeyboardPlay& k = board()->keyboard;
    EXPECT_FALSE(k.visible);
    auto cursorAfter = [&](int code, int times) {
        for (int i = 0; i < times; ++i) key(code, wxMOD_NONE, 20);
        pump(100);
        return std::make_pair(k.row(), k.col());
    };
    EXPECT_EQ(cursorAfter(WXK_LEFT, 1), std::make_pair(3, 2)) << "it starts in the middle";
    EXPECT_TRUE(k.visible);
    EXPECT_EQ(cursorAfter(WXK_LEFT, 3), std::make_pair(3, 6)) << "left of the first column is the last";
    EXPECT_EQ(cursorAfter(WXK_DOWN, 4), std::make_pair(0, 6)) << "below the last row is the first";
    EXPECT_EQ(cursorAfter(WXK_UP, 1), std::make_pair(6, 6));
    EXPECT_EQ(cursorAfter(WXK_RIGHT, 1), std::make_pair(6, 0));

    // A slide takes the cursor along with its piece (a row that is not the free cell's, a
    // cell that slides its row rather than moving its colour's path).
    const auto pick = test::lineDragOn(app.game, true);
    ASSERT_TRUE(pick);
    const auto [row, col] = pick->from;
    cursorTo(row, col);
    const int value = app.game.currentBoard.cell(k.row(), k.col());
    key(WXK_RIGHT, wxMOD_SHIFT);
    EXPECT_TRUE(pumpUntil([&] { return k.col() == (col + 1) % 7; }, 5000)) << k.col();
    EXPECT_EQ(app.game.currentBoard.cell(k.row(), k.col()), value);
    // Ctrl with an arrow is no play key.
    const Matrix before = app.game.currentBoard;
    key(WXK_RIGHT, wxMOD_CONTROL | wxMOD_SHIFT, 150);
    EXPECT_TRUE(app.game.currentBoard == before);
}

TEST_F(KeyboardPlayTest, TheCursorIsDrawnOnItsCellOnly) {
    app.runCommand(CMD_NEW_GAME_5);
    settle();
    awayFromPanels();
    cursorTo(1, 3);
    KeyboardPlay& k = board()->keyboard;
    ASSERT_TRUE(k.visible);
    board()->input.onLeaveWindow();  // no hover marks: only the cursor differs
    // Two frames compared pixel by pixel: the board must be still, however slowly it gets there.
    ASSERT_TRUE(pumpUntil([&] { return !board()->anythingMoving(); }, 15000)) << "the board comes to rest";
    const Frame with = captureBoard();
    screenshot("keyboard-cursor");
    k.visible = false;
    const Frame without = captureBoard();
    k.visible = true;
    const BoardInput& in = board()->input;
    const int w = in.cellWidth, h = in.cellHeight;
    // The frame lies along the cell's edges; the cell's middle and the other cells stay.
    const LayoutRect edge{3 * w + 6, 1 * h + 6, w - 12, 4};
    const LayoutRect middle{3 * w + w / 3, h + h / 3, w / 3, h / 3};
    const LayoutRect elsewhere{0, 3 * h, 2 * w, 2 * h};
    EXPECT_GT(with.difference(without, edge), 20.0);
    EXPECT_LT(with.difference(without, middle), 0.5);
    EXPECT_LT(with.difference(without, elsewhere), 0.5);
}

TEST_F(KeyboardPlayTest, HAsksForAHintLikeTheButton) {
    app.runCommand(CMD_NEW_GAME_5);
    settle();
    ASSERT_FALSE(app.hintSlot.busy());
    key('h');
    ASSERT_TRUE(pumpUntil([&] { return app.hintSlot.busy(); }, 10000));
    const int shownMode = app.game.panelMode;
    app.hintSlot.drop();
    settle();
    awayFromPanels();
    click(centre(table().at("hint:")));
    ASSERT_TRUE(pumpUntil([&] { return app.hintSlot.busy(); }, 10000));
    EXPECT_EQ(app.game.panelMode, shownMode);
}

} // namespace
} // namespace morvik::reach_test
