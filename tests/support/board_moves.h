#pragma once

// A drag that must move one line starts on a cell the game's own input turns into a line drag.
#include <optional>

#include "core/game_state.h"
#include "play/board_input.h"

namespace morvik::test {

// One line dragged by one cell: pressed at `from`, released at `to`, both board cells.
struct CellDrag {
    Cell from, to;
};

// The first cell, row by row, whose press the board input turns into a line drag (not the free
// cell, not a colour that lies on its line), on a row (or column) without the free cell, which
// some game types lock; with its neighbour along that line toward the inside of the board, so
// the pointer never leaves the canvas. None in ZEN, where every press moves a path.
inline std::optional<CellDrag> lineDragOn(const GameState& game, bool alongRow) {
    const int n = static_cast<int>(game.boardSize);
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            if (pressStartOn(game, {r, c}) != PressStart::LineDrag) continue;
            if (alongRow ? r == zr : c == zc) continue;
            if (alongRow) return CellDrag{{r, c}, {r, c + 1 < n ? c + 1 : c - 1}};
            return CellDrag{{r, c}, {r + 1 < n ? r + 1 : r - 1, c}};
        }
    return std::nullopt;
}

} // namespace morvik::test
