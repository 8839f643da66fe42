#pragma once

#include <memory>
#include <vector>

#include "core/colour.h"
#include "core/game_phase.h"
#include "core/game_type.h"
#include "core/host.h"
#include "core/matrix.h"
#include "play/board_canvas.h"
#include "play/hint/hint_slot.h"
#include "play/move_controller.h"
#include "play/stopwatch.h"

namespace morvik {

class GameState;

// What a press on a cell of the board starts with no hint on show, as BoardInput decides it:
// the free cell drags the whole board; a colour whose cells all lie on its goal line (aligned on
// the free cell), or any cell in ZEN, starts a full path move; any other cell a line drag. (A
// drag along the free cell's own row or column then slides that line, or is blocked where the
// game type locks it.)
enum class PressStart { LineDrag, BoardDrag, PathMove };
PressStart pressStartOn(const GameState& game, Cell cell);

// What a press on a cell will do, shown before the press: the lines it moves and, for a full
// path move, the cells of the colour it carries (board cells).
struct PressPreview {
    PressStart start = PressStart::LineDrag;
    // A line drag: the cell's row and column, less a line the game type locks. A full path move:
    // every row and every column, as a drag across the path shears them all and one along it
    // carries the whole board. A whole-board drag shows nothing: it is no move.
    std::vector<int> rows, cols;
    std::vector<Cell> path;
    bool operator==(const PressPreview&) const = default;
};

// The press on the board and the drag it started: the board input keeps them, the drawing
// reads them to move the dragged line or board with the pointer.
struct DragGesture {
    int pressX = 0, pressY = 0;  // the pixel pressed (0 again after the release)
    // The cell pressed. A line drag then follows the pointer along its line: a horizontal drag
    // moves pressCol with it, a vertical one pressRow.
    int pressRow = 0, pressCol = 0;
    int dragX = 0, dragY = 0;    // the pointer during the drag (0 again after the release)
    // The axis the drag has chosen; both for a whole-board drag.
    bool horizontal = false, vertical = false;
};

// The board's mouse input: hover marking, line and board drags, full path moves, the swap on
// the free cell and the click that starts the next game. The board canvas forwards its mouse,
// size and redraw events here and draws from the public fields.
class BoardInput {
public:
    BoardInput(GameState& game, hint::HintSlot& hints, BoardCanvas& canvas);

    void onLeftDown(int x, int y);
    void onLeftUp(int x, int y);
    void onMotion(int x, int y, bool leftDown);
    void onLeftDClick(int x, int y);
    void onLeaveWindow();
    void onSize(int width, int height);
    // True while the swap runs; notices its end, settles it and returns false then.
    bool isSwapRunning();
    // The swap's exchanges due by now; the canvas runs it at every redraw.
    void advanceSwap();
    // What a press on the cell starts, as the press itself decides it: pressStartOn, except that
    // a press on the line the hint's arrow slides stays a line drag (see hintSlidesLineOf).
    PressStart pressStartAt(Cell cell) const;
    // What a press on the cell will do, for the board to show while the cell is hovered (by the
    // pointer or the keyboard's cursor); nothing (start BoardDrag, no lines) off the board.
    PressPreview previewAt(Cell cell) const;
    // Cell sizes follow the board size too: a new game of another size may come before the
    // canvas' next size event.
    void refreshCellSize();

    std::vector<Cell> marked;
    int hoverRow = -1, hoverCol = -1;
    DragGesture drag;
    Colour dragColour;
    std::unique_ptr<MoveController> moveController;
    int cellWidth = 1, cellHeight = 1;
    Stopwatch swapWatch;

private:
    int boardSize() const;
    Cell hitTest(int x, int y) const;
    void hover(int x, int y);
    void dragTo(int x, int y);
    void playSound(SoundId id);
    // The hint on show asks for a slide of the cell's row or column (the arrow's line, pressed
    // at any of its cells). Such a press stays a line drag even when the cell's colour lies on
    // one line, where it would otherwise start a full path move: the player following the arrow
    // gets the move the arrow shows.
    bool hintSlidesLineOf(Cell cell) const;
    void exchangeSwapCells(int k);
    void finishSwap();

    GameState& game;
    hint::HintSlot& hints;
    BoardCanvas& canvas;
    int clientWidth = 0, clientHeight = 0;
    // A press of this canvas is held: drags and releases that did not begin here are ignored.
    bool gestureHeld = false;
    int swapExchanges = 0;
    // The board the swap started from; the swap is committed from it when it ends.
    Matrix swapBefore;
};

} // namespace morvik
