#include "play/hint/zadnja_staza.h"

#include "core/game_state.h"
#include "play/hint/cell_lists.h"
#include "play/hint/trace_log.h"

namespace morvik::hint {

ZadnjaStaza::ZadnjaStaza(const GameState& game) : Hint(game) {
    track = static_cast<int>(game.colourGroups.size()) - 1;
    trace("\n\nInicijaliziram \"Hint ZadnjaStaza\"\n");
    adopt(plan());
}

Plan ZadnjaStaza::plan() {
    const int n = static_cast<int>(model.size());
    const int h = n / 2;
    CellList places = game.colourGroups.back();
    colour = dominantValue(places, model);
    CellList toMove = cellsOfValue(colour, model);
    removeMatched(toMove, places);

    Plan moves;
    CellList leftovers;
    for (std::size_t i = 0; i < toMove.size(); ++i) {
        const Cell cell = toMove[i];
        auto place = places.begin();
        while (place != places.end() && place->second != cell.second) ++place;
        if (place == places.end()) {
            // No open place is left in this column, so no later slide of this loop touches it and
            // the stored position stays right.
            leftovers.push_back(cell);
            continue;
        }
        const HintMove move = slide(cell.first, cell.second, place->first, place->second);
        moves.push_back(move);
        shiftCells(toMove, move, i + 1, n);
        places.erase(place);
    }
    for (std::size_t i = 0; i < places.size() && i < leftovers.size(); ++i) {
        const int r = leftovers[i].first, c = leftovers[i].second;
        const int pc = places[i].second;
        const HintMove out = slide(r, c, r, pc);
        moves.push_back(out);
        shiftCells(leftovers, out, i, n);
        // The centre-column cell of row r, carried aside by the slide out.
        const int tr = r, tc = (pc + h + n - c) % n;
        const HintMove in = slide(leftovers[i].first, pc, h, pc);
        moves.push_back(in);
        shiftCells(leftovers, in, i, n);
        // The gathered tile has left row r by now, so sliding the row back does not carry it away.
        // With n = 7, c = 1 and pc = 5, tc = (5 + 3 + 7 - 1) % 7 = 0 and the end column is (1 + 0
        // + 7 - 5) % 7 = 3, which is h.
        const HintMove back = slide(tr, tc, (out.fromRow + tr + n - out.toRow) % n, (out.fromCol + tc + n - out.toCol) % n);
        moves.push_back(back);
        shiftCells(leftovers, back, i, n);
    }
    return moves;
}

} // namespace morvik::hint
