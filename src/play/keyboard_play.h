#pragma once

#include "play/board_input.h"

namespace morvik {

class GameState;

// Playing the board from the keyboard. A cell cursor moves with the arrow keys and wraps like
// the board; a slide of its row or column, and the swap on the free cell, are handed to the
// board input as the very presses, motions and releases a mouse would make, so every rule of
// the mouse (undo entries, move count, sounds, the hint's step, locked lines, full path moves)
// holds for the keyboard too.
class KeyboardPlay {
public:
    KeyboardPlay(GameState& game, BoardInput& input);

    // Moves the cursor by whole cells (it wraps at the edges) and shows it.
    void moveCursor(int rows, int cols);
    // Drags the cursor's row (cols = -1 or +1) or column (rows = -1 or +1) by one cell, exactly
    // as a mouse drag from the cursor's cell to its neighbour would. The cursor goes with its
    // piece when the board changed.
    void slide(int rows, int cols);
    // A double click on the cursor's cell when it is the free cell (the swap); false elsewhere.
    bool swapAtCursor();

    // The cursor's cell on the current board, kept inside it whatever the board size.
    int row() const;
    int col() const;
    // Shown from the first key that moves or uses it.
    bool visible = false;

private:
    int size() const;
    int centreX() const;
    int centreY() const;
    // The mouse sequence is refused while the board is busy with something of its own.
    bool boardBusy() const;

    GameState& game;
    BoardInput& input;
    int cursorRow = -1, cursorCol = -1;
};

} // namespace morvik
