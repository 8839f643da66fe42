#include "play/hint/ostale_staze.h"

#include <cstdlib>

#include "core/game_state.h"
#include "play/hint/cell_lists.h"
#include "play/hint/trace_log.h"

namespace morvik::hint {

namespace {

Cell fromOf(const HintMove& m) { return {m.fromRow, m.fromCol}; }
Cell toOf(const HintMove& m) { return {m.toRow, m.toCol}; }
HintMove between(const Cell& a, const Cell& b) { return slide(a.first, a.second, b.first, b.second); }

} // namespace

OstaleStaze::OstaleStaze(const GameState& game, int trackIndex) : Hint(game) {
    // plan() reads `track`, so it must be set first.
    track = trackIndex;
    trace(" Inicijaliziram hint \"ostale staze\" , staza:", trackIndex, "\n");
    const Plan transfers = plan();
    Plan moves;
    if (!transfers.empty()) {
        trace(fromCell(transfers.front()), " :: ", toCell(transfers.front()), "\n");
        moves = expand(transfers.front());
    }
    planned.insert(planned.end(), moves.begin(), moves.end());
    planLength = static_cast<int>(moves.size());
    for (const HintMove& m : moves) trace("   ", fromCell(m), " --> ", toCell(m), "\n");
    for (std::size_t i = 1; i < transfers.size(); ++i) trace(fromCell(transfers[i]), " :: ", toCell(transfers[i]), "\n");
    if (!planned.empty()) trace("\n\nNext Move : \n  ", fromCell(planned.front()), " --> ", toCell(planned.front()), "\n");
}

Plan OstaleStaze::plan() {
    CellList places = game.colourGroups.at(static_cast<std::size_t>(track));
    colour = dominantValue(places, model);
    trace("Odabirem znak ", colour, "\n");
    CellList toMove = cellsOfValue(colour, model);
    removeMatched(toMove, places);
    if (toMove.empty()) trace("EMPTY!!!!!\n");

    Plan transfers;
    CellList leftovers;
    for (const Cell& cell : toMove) {
        // Takes the first open place on the cell's row or column. Places only get fewer, so a
        // leftover shares no line with those that remain at the end, and its transfer has to go by
        // a corner.
        auto place = places.begin();
        while (place != places.end() && place->first != cell.first && place->second != cell.second) ++place;
        if (place == places.end()) {
            leftovers.push_back(cell);
            continue;
        }
        transfers.push_back(between(cell, *place));
        places.erase(place);
    }
    for (std::size_t j = 0; j < leftovers.size() && j < places.size(); ++j) transfers.push_back(between(leftovers[j], places[j]));
    return transfers;
}

bool OstaleStaze::trackDone(const Cell& cell) const {
    for (std::size_t g = 0; g < game.colourGroups.size(); ++g)
        for (const Cell& c : game.colourGroups[g])
            if (c == cell) return g < game.groupComplete.size() && game.groupComplete[g];
    return true;  // the free cell belongs to no track and is never borrowed
}

bool OstaleStaze::findLibero(Cell& start, bool alongRow) const {
    const int n = static_cast<int>(model.size());
    bool found = false;
    Cell best;
    int bestDistance = 0;
    for (int k = 0; k < n; ++k) {
        const Cell cell = alongRow ? Cell{start.first, k} : Cell{k, start.second};
        if (cell == start || trackDone(cell)) continue;
        // This is plain distance, not the way round the edge: with n = 7, row 6 counts as 6 away
        // from row 0.
        const int distance = std::abs(cell.first - start.first) + std::abs(cell.second - start.second);
        if (!found || distance <= bestDistance) {  // equal distances: the later cell wins
            found = true;
            best = cell;
            bestDistance = distance;
        }
    }
    if (found) start = best;
    return found;
}

Plan OstaleStaze::expand(const HintMove& transfer) {
    const int n = static_cast<int>(model.size());
    Cell f = fromOf(transfer), t = toOf(transfer);
    Plan moves;
    auto follow = [&](const HintMove& m, std::initializer_list<Cell*> named) {
        for (Cell* c : named) followCell(*c, m, n);
    };

    // On a shared line, l is taken from the line that crosses it at t. The four slides cancel out
    // except for a 3-cycle: f to t, t to l, l to f. With n = 7, f (2,1), t (2,4) and l (5,4), row
    // 2 moves by 3, column 4 by -3, row 2 by -3 and column 4 by 3 (modulo 7).
    if (f.first == t.first || f.second == t.second) {
        cells[0] = t;
        cells[1] = f;
        cells[3] = t;
        Cell l = t;
        if (!findLibero(l, f.second == t.second)) return moves;
        cells[2] = l;
        trace("N", text(t), ",", "C", text(f), ",", "L", text(l), "\n");
        HintMove m = between(f, t);
        moves.push_back(m);
        follow(m, {&t, &f, &l});
        m = between(l, f);
        moves.push_back(m);
        follow(m, {&t, &f, &l});
        m = between(t, l);
        moves.push_back(m);
        follow(m, {&t, &f});
        moves.push_back(between(f, t));
        return moves;
    }

    const Cell x1{f.first, t.second}, x2{t.first, f.second};
    // A corner on an incomplete track can be the third cell of the cycle; x2 is preferred when
    // both qualify. The tiles go f to t, t to k, k to f. With n = 7, f (1,2), t (4,5) and k (4,2),
    // row 4 moves by -3, column 2 by 3, row 4 by 3 and column 2 by -3 (modulo 7).
    if (!trackDone(x1) || !trackDone(x2)) {
        Cell k = !trackDone(x2) ? x2 : x1;
        cells[0] = k;
        cells[1] = f;
        cells[3] = t;
        cells[4] = k;
        trace("N", text(t), ", ", "C", text(f), ", ", "cross", text(k), "\n");
        HintMove m = between(t, k);
        moves.push_back(m);
        follow(m, {&t, &f, &k});
        m = between(f, t);
        moves.push_back(m);
        follow(m, {&t, &f, &k});
        m = between(k, f);
        moves.push_back(m);
        follow(m, {&t, &f, &k});
        moves.push_back(between(t, k));
        return moves;
    }

    // Both corners lie on completed tracks: every move ends on the fixed corner S.
    const Cell s = x1;
    Cell l = t;
    if (!findLibero(l, false)) {
        trace("OUCH!!!!\n cant find libero....\n");
        return moves;
    }
    trace("\n\nScenario 4:\n", "N", text(t), ", C", text(f), ", L", text(l), ", S", text(s), "\n");
    cells[0] = s;
    cells[1] = f;
    cells[2] = l;
    cells[3] = t;
    cells[4] = s;
    // x follows the tile that starts on s, and the last slide brings it home. With n = 7, f (1,2),
    // t (4,5), l (3,5) and s (1,5), column 5 moves by -3, 1 and 2, which add up to 0, and row 1 by
    // 3 and -3 (modulo 7).
    Cell x = s;
    HintMove m = between(t, s);
    moves.push_back(m);
    follow(m, {&t, &f, &x, &l});
    m = between(f, s);
    moves.push_back(m);
    follow(m, {&t, &f, &x, &l});
    m = between(l, s);
    moves.push_back(m);
    follow(m, {&t, &f, &x});
    m = between(t, s);
    moves.push_back(m);
    follow(m, {&t, &f, &x});
    moves.push_back(between(x, s));
    return moves;
}

} // namespace morvik::hint
