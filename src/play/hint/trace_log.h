#pragma once

#include <ostream>
#include <sstream>

#include "play/hint/hint.h"

namespace morvik::hint {

// How the solvers write cells in their diagnostics (Hint::trace).
struct CellText {
    int row, col;
};
inline std::ostream& operator<<(std::ostream& out, const CellText& c) {
    return out << '(' << c.row << ',' << c.col << ')';
}
inline CellText fromCell(const HintMove& m) { return {m.fromRow, m.fromCol}; }
inline CellText toCell(const HintMove& m) { return {m.toRow, m.toCol}; }
inline CellText text(const Cell& c) { return {c.first, c.second}; }

} // namespace morvik::hint
