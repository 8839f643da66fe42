#include "play/hint/prva_staza.h"

#include "core/game_state.h"
#include "play/hint/cell_lists.h"
#include "play/hint/trace_log.h"

namespace morvik::hint {

PrvaStaza::PrvaStaza(const GameState& game) : Hint(game) {
    trace("\n\nInicijaliziram \"Hint PrvaStaza\"\n");
    track = 0;
    adopt(plan());
}

Plan PrvaStaza::plan() {
    const int n = static_cast<int>(model.size());
    const int h = n / 2;
    CellList places = game.colourGroups.at(0);
    colour = dominantValue(places, model);
    CellList toMove = cellsOfValue(colour, model);
    removeMatched(toMove, places);

    Plan moves;
    CellList leftovers;
    // A cell sharing a row with an empty place of the column gets there with one row slide;
    // later cells of that row ride along.
    for (std::size_t i = 0; i < toMove.size(); ++i) {
        const Cell cell = toMove[i];
        auto place = places.begin();
        while (place != places.end() && place->first != cell.first) ++place;
        if (place == places.end()) {
            leftovers.push_back(cell);
            continue;
        }
        const HintMove move = slide(cell.first, cell.second, place->first, place->second);
        moves.push_back(move);
        shiftCells(toMove, move, i, n);
        places.erase(place);
    }
    // Every other cell: a column slide into its place's row, then the row slide into the column.
    for (std::size_t i = 0; i < places.size() && i < leftovers.size(); ++i) {
        const int placeRow = places[i].first;
        // An earlier leftover's column slide may already have carried this one into its place's
        // row; a slide of 0 cells is no move the player could make.
        if (leftovers[i].first != placeRow) {
            const HintMove down = slide(leftovers[i].first, leftovers[i].second, placeRow, leftovers[i].second);
            moves.push_back(down);
            shiftCells(leftovers, down, i, n);
        }
        const HintMove across = slide(placeRow, leftovers[i].second, placeRow, h);
        moves.push_back(across);
        shiftCells(leftovers, across, i, n);
    }
    return moves;
}

} // namespace morvik::hint
