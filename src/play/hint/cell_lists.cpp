/*
 * Picks the colour to gather on a track, finds its cells, and keeps cell lists in step with
 * planned slides. A planner takes the dominant colour, lists its cells and cancels those already
 * in place; one that plans several transfers in a row then shifts the remaining coordinates after
 * each slide. The board is only read here, so the lists alone carry a plan's progress.
 */
#include "play/hint/cell_lists.h"

#include <algorithm>
#include <map>

namespace morvik::hint {

int dominantValue(const CellList& cells, const Matrix& board) {
    std::map<int, int> counts;
    for (const Cell& c : cells) ++counts[board.cell(c.first, c.second)];
    int best = -1, bestCount = 0;
    for (const auto& [value, count] : counts)  // ascending values: the first maximum wins ties
        if (count > bestCount) {
            best = value;
            bestCount = count;
        }
    // Values 3, 2, 3, 2 tie at two each; 2 comes first in the map, so the result is 1.
    return cells.empty() ? -1 : best - 1;
}

CellList cellsOfValue(int v, const Matrix& board) {
    CellList found;
    const int n = static_cast<int>(board.size());
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (board.rows[r][c] == v + 1) found.emplace_back(r, c);
    return found;
}

void removeMatched(CellList& cells, CellList& places) {
    CellList kept;
    for (const Cell& c : cells) {
        const auto it = std::find(places.begin(), places.end(), c);
        if (it == places.end())
            kept.push_back(c);
        else
            places.erase(it);
    }
    cells = std::move(kept);
}

void followCell(Cell& cell, const HintMove& move, int n) {
    // Adding n keeps % from seeing a negative number: with n = 5, a cell in row 0 carried by a
    // slide from row 3 to row 1 lands on (0 + 1 - 3 + 5) % 5 = 3.
    if (move.fromRow != move.toRow && cell.second == move.fromCol)
        cell.first = (cell.first + move.toRow - move.fromRow + n) % n;
    if (move.fromCol != move.toCol && cell.first == move.fromRow)
        cell.second = (cell.second + move.toCol - move.fromCol + n) % n;
}

void shiftCells(CellList& list, const HintMove& move, std::size_t from, int n) {
    if (move.fromRow != move.toRow)
        for (std::size_t i = from; i < list.size(); ++i)
            if (list[i].second == move.fromCol) list[i].first = (list[i].first + move.toRow - move.fromRow + n) % n;
    if (move.fromCol != move.toCol)
        for (std::size_t i = from; i < list.size(); ++i)
            if (list[i].first == move.fromRow) list[i].second = (list[i].second + move.toCol - move.fromCol + n) % n;
}

} // namespace morvik::hint
