#include "play/keyboard_play.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/torus.h"

namespace morvik {

namespace {


} // namespace

KeyboardPlay::KeyboardPlay(GameState& state, BoardInput& boardInput) : game(state), input(boardInput) {}

int KeyboardPlay::size() const { return static_cast<int>(game.boardSize); }

int KeyboardPlay::row() const { return wrapIndex(cursorRow < 0 ? size() / 2 : cursorRow, size()); }

int KeyboardPlay::col() const { return wrapIndex(cursorCol < 0 ? size() / 2 : cursorCol, size()); }

int KeyboardPlay::centreX() const { return col() * input.cellWidth + input.cellWidth / 2; }

int KeyboardPlay::centreY() const { return row() * input.cellHeight + input.cellHeight / 2; }

bool KeyboardPlay::boardBusy() const {
    // A mouse gesture, a full path move or the swap is under way: the keys wait for its end.
    return game.phase != Idle;
}

void KeyboardPlay::moveCursor(int rows, int cols) {
    if (size() < 1) return;
    input.refreshCellSize();
    const int r = row(), c = col();
    visible = true;
    cursorRow = wrapIndex(r + rows, size());
    cursorCol = wrapIndex(c + cols, size());
    // The cursor's cell is hovered as the pointer would hover it: its colour class lights up.
    if (!boardBusy()) input.onMotion(centreX(), centreY(), false);
}

void KeyboardPlay::slide(int rows, int cols) {
    if (size() < 1 || boardBusy()) return;
    input.refreshCellSize();
    visible = true;
    cursorRow = row();
    cursorCol = col();
    const int x = centreX(), y = centreY();
    const int dx = cols * input.cellWidth, dy = rows * input.cellHeight;
    const Matrix before = game.currentBoard;
    input.onMotion(x, y, false);
    input.onLeftDown(x, y);
    // A first small step along the slide chooses the axis while the pointer is still on the
    // pressed cell, as a hand's first motion does; a drag whose first step landed on the free
    // cell would move the whole board instead.
    input.onMotion(x + (cols > 0) - (cols < 0), y + (rows > 0) - (rows < 0), true);
    input.onMotion(x + dx / 2, y + dy / 2, true);
    input.onMotion(x + dx, y + dy, true);
    input.onLeftUp(x + dx, y + dy);
    if (!(game.currentBoard == before)) {
        cursorRow = wrapIndex(cursorRow + rows, size());
        cursorCol = wrapIndex(cursorCol + cols, size());
    }
    if (!boardBusy()) input.onMotion(centreX(), centreY(), false);
}

bool KeyboardPlay::swapAtCursor() {
    if (size() < 1 || boardBusy()) return false;
    input.refreshCellSize();
    visible = true;
    if (game.currentBoard.cell(row(), col()) != 0) return false;
    const int x = centreX(), y = centreY();
    // The toolkit's double click: press, release, the double click in place of the second
    // press, release.
    input.onMotion(x, y, false);
    input.onLeftDown(x, y);
    input.onLeftUp(x, y);
    input.onLeftDClick(x, y);
    input.onLeftUp(x, y);
    return true;
}

} // namespace morvik
