#pragma once

#include <memory>
#include <vector>

#include "core/colour.h"
#include "core/game_state.h"
#include "play/board_canvas.h"
#include "play/hint/hint_slot.h"
#include "play/move_controller.h"
#include "play/stopwatch.h"

namespace morvik {

// What a press on a cell of the board starts with no hint on show, as BoardInput decides it:
// the free cell drags the whole board; a colour whose cells all lie on its goal line (aligned on
// the free cell), or any cell in ZEN, starts a full path move; any other cell a line drag. (A
// drag along the free cell's own row or column then slides that line, or is blocked where the
// game type locks it.)
enum class PressStart { LineDrag, BoardDrag, PathMove };
PressStart pressStartOn(const GameState& game, Cell cell);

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
    int boardSize() const { return static_cast<int>(game.boardSize); }
    Cell hitTest(int x, int y) const;
    void hover(int x, int y);
    void dragTo(int x, int y);
    void playSound(SoundId id);
    // The hint on show asks for a slide of the pressed cell's row or column (the arrow's line,
    // pressed at any of its cells). Such a press stays a line drag even when the cell's colour
    // lies on one line, where it would otherwise start a full path move: the player following
    // the arrow gets the move the arrow shows.
    bool hintSlidesPressedCell() const;
    void exchangeSwapCells(int k);
    void finishSwap();

    GameState& game;
    hint::HintSlot& hints;
    BoardCanvas& canvas;
    int clientWidth = 0, clientHeight = 0;
    // A press of this canvas is held: drags and releases that did not begin here are ignored.
    bool gestureHeld = false;
    int swapExchanges = 0;
};

} // namespace morvik
