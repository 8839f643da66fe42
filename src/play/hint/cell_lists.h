#pragma once

#include <vector>

#include "core/matrix.h"
#include "play/hint/hint.h"

namespace morvik::hint {

using CellList = std::vector<Cell>;

// The most frequent value on the listed cells, minus 1 (a colour index); ties go to the smaller
// value, and an empty list gives -1.
int dominantValue(const CellList& cells, const Matrix& board);
// Every cell holding colour index v (value v + 1), row by row.
CellList cellsOfValue(int v, const Matrix& board);
// Drops from both lists every cell that is in both; each keeps its order.
void removeMatched(CellList& cells, CellList& places);
// Moves the listed cells (from index `from` on) that the slide carries.
void shiftCells(CellList& list, const HintMove& move, std::size_t from, int n);
// Moves one cell if the slide carries it.
void followCell(Cell& cell, const HintMove& move, int n);

} // namespace morvik::hint
