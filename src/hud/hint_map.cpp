#include "hud/hint_map.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/torus.h"

namespace morvik {

namespace {

bool isSet(const Cell& c) { return c.first != -1 && c.second != -1; }

// The board's window: the top-left board cell shown and the squares on a side, wrapping round
// the torus. A large board is narrowed to the window centred between the ends of the move.
struct Window {
    int n = 0, shown = 0, firstRow = 0, firstCol = 0, zr = 0, zc = 0;
    int boardRow(int centred) const { return wrapIndex(zr + centred - n / 2, n); }
    int boardCol(int centred) const { return wrapIndex(zc + centred - n / 2, n); }
    int centredRow(int row) const { return wrapIndex(row - zr + n / 2, n); }
    int centredCol(int col) const { return wrapIndex(col - zc + n / 2, n); }
};

Window windowFor(const GameState& game, const hint::HintMove& move) {
    Window w;
    w.n = static_cast<int>(game.currentBoard.size());
    w.shown = w.n;
    game.currentBoard.findZero(w.zr, w.zc);
    if (w.n <= kHintMapMostCells) return w;
    w.shown = kHintMapMostCells;
    // The middle of the move the short way round the torus.
    auto middle = [&](int a, int b) {
        int d = wrapIndex(b - a, w.n);
        if (d > w.n / 2) d -= w.n;
        return a + d / 2;
    };
    w.firstRow = wrapIndex(w.boardRow(middle(move.fromRow, move.toRow)) - w.shown / 2, w.n);
    w.firstCol = wrapIndex(w.boardCol(middle(move.fromCol, move.toCol)) - w.shown / 2, w.n);
    return w;
}

} // namespace

const HintMapSquare* HintMap::at(int row, int col) const {
    for (const HintMapSquare& s : squares)
        if (s.row == row && s.col == col) return &s;
    return nullptr;
}

HintMap hintMap(const GameState& game, const hint::Hint& hint, const hint::HintMove& move) {
    HintMap map;
    const int n = static_cast<int>(game.currentBoard.size());
    if (n <= 0 || hint.model.size() != game.currentBoard.size() || hint.goal.size() != game.currentBoard.size())
        return map;
    const Window w = windowFor(game, move);
    map.shown = w.shown;
    const Cell cross = hint.cells[0];
    const int gathered = hint.colour + 1;
    std::vector<Cell> places;
    if (hint.track >= 0 && static_cast<std::size_t>(hint.track) < game.colourGroups.size())
        places = game.colourGroups[static_cast<std::size_t>(hint.track)];
    const double side = 1.0 / w.shown;
    for (int i = 0; i < w.shown; ++i)
        for (int j = 0; j < w.shown; ++j) {
            HintMapSquare s;
            s.row = wrapIndex(w.firstRow + i, n);
            s.col = wrapIndex(w.firstCol + j, n);
            s.side = side;
            s.x = j * side;
            s.y = (w.shown - 1 - i) * side;
            const Cell centred{w.centredRow(s.row), w.centredCol(s.col)};
            const int value = game.currentBoard.cell(s.row, s.col);
            if (std::find(places.begin(), places.end(), centred) != places.end()) {
                s.tint = gathered;
                s.tintAlpha = 200 / 255.0;
            } else if (isSet(cross) && (centred.first == cross.first || centred.second == cross.second)) {
                s.tint = hint.goal.cell(centred.first, centred.second);
                s.tintAlpha = 180 / 255.0;
            }
            s.freeCell = value == 0;
            bool moved = false;
            for (std::size_t k = 1; k < hint.cells.size(); ++k)
                if (isSet(hint.cells[k]) && hint.cells[k] == centred) {
                    moved = true;
                    s.letter = static_cast<char>('A' + k - 1);
                }
            if (!s.freeCell && (moved || value == gathered)) s.picture = value;
            s.covered = !s.freeCell && game.gameType == HIDDEN && game.hiddenCells.count(centred) != 0;
            if (s.covered) {
                s.picture = -1;
                s.coverTint = hint.goal.cell(centred.first, centred.second);
            }
            s.cross = isSet(cross) && cross == centred;
            // The cross marks its cell by itself: a letter over it would hide it.
            if (s.cross) s.letter = 0;
            map.squares.push_back(s);
        }
    return map;
}

} // namespace morvik
