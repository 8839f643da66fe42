#pragma once

#include <vector>

#include "core/game_type.h"
#include "play/hint/hint.h"

namespace morvik {

class GameState;

// Boards larger than this show only the part around the hint in the hint panel's map, so its
// cells stay large enough to read in the panel's small square.
constexpr int kHintMapMostCells = 7;

// One square of the hint panel's map: a board cell and what is drawn on it, bottom layer first.
struct HintMapSquare {
    int row = 0, col = 0;  // the board cell
    double x = 0, y = 0, side = 0;  // its lower-left corner and side in the map's unit square
    // The square's tint: the colour whose place it is (or, on the cross' row and column, the
    // colour the goal puts there); -1 for none.
    int tint = -1;
    double tintAlpha = 0;
    bool freeCell = false;
    // The picture of a cell value that shows, or -1: the gathered colour's cells and the cells
    // the plan moves show their own picture.
    int picture = -1;
    // A HIDDEN board's cover, tinted with the goal colour of its place as on the board: it hides
    // whatever picture lies under it.
    bool covered = false;
    int coverTint = 0;
    bool cross = false;  // the cell the plan works on
    char letter = 0;     // a mark for another cell the plan moves (never on the cross), 0 for none
};

// The map the hint panel draws for the hint on show (whose next move is `move`): every square
// of its window on the board.
struct HintMap {
    int shown = 0;  // squares on a side
    std::vector<HintMapSquare> squares;
    // The square of a board cell, or null outside the window.
    const HintMapSquare* at(int row, int col) const;
};

HintMap hintMap(const GameState& game, const hint::Hint& hint, const hint::HintMove& move);

} // namespace morvik
