#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/evaluation.h"
#include "core/matrix.h"

namespace morvik {

// One change of the board a player makes, as a value: together with the board before it (and,
// for a path move, the goal's colour lines) it determines the board after it. The board input
// and the keys make one when a gesture commits, morvik-solve and the tests make them directly,
// and the saved game keeps the history as their text (docs/formats.md, "Moves").
enum class MoveKind {
    Row,     // one row slides `cells` places towards higher column numbers (negative: lower)
    Column,  // one column slides `cells` places towards higher row numbers
    Board,   // every row slides `across` places and every column `down` places
    Path,    // the goal line `fromLine` is carried onto the goal line `toLine` (see below)
    Swap,    // the free cell's left arm of its row is exchanged with the lower arm of its column
};

struct Move {
    MoveKind kind = MoveKind::Swap;
    // Row and Column: the board's row or column index and the places it slides.
    int line = 0, cells = 0;
    // Board: the places every row and every column slide.
    int across = 0, down = 0;
    // Path: indices into the goal's colour lines (colourGroupsOf); `vertical` shears the
    // columns, otherwise the rows, so that the cells of fromLine land on those of toLine.
    int fromLine = 0, toLine = 0;
    bool vertical = false;

    static Move row(int row, int cells);
    static Move column(int col, int cells);
    static Move board(int across, int down);
    static Move path(int fromLine, int toLine, bool vertical);
    static Move swap();

    bool operator==(const Move&) const = default;
};

// The largest index and slide a move's text carries: boards are at most 13 × 13 with 14
// colour lines.
inline constexpr int kMoveNumberLimit = 13;

// The short text form: "r2+1", "c0-2", "b+1-2", "p3>5h", "p3>5v", "s".
std::string moveText(const Move& move);
// Reads exactly one move's text; none for anything else (the text comes from files).
std::optional<Move> parseMove(std::string_view text);

// The board after `move` from `board`; false (board untouched) when the move does not fit it:
// a line outside the board, a colour line the goal does not have, no free cell.
bool applyMoveTo(Matrix& board, const Move& move, const ColourGroups& goalLines);

// The index of the goal line holding the cell (centred on the free cell), or -1 (the free cell).
int goalLineOf(const ColourGroups& goalLines, Cell centred);

// Whether the move counts as a player's move (the move counter, its sound, the hint's step):
// slides of one line and path moves. Shifting the whole board only turns the view of the torus,
// and the swap is a rule of its own that the counter has never counted.
bool countsAsMove(const Move& move);

} // namespace morvik
