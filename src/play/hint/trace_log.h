#pragma once

#include <ostream>
#include <sstream>

#include "play/hint/hint.h"

namespace morvik::hint {

// The solvers' diagnostics. Nothing is written unless a stream is set (a debugging aid only).
void setTraceStream(std::ostream* stream);
std::ostream* traceStream();

template <typename... Parts>
void trace(const Parts&... parts) {
    if (std::ostream* out = traceStream()) (*out << ... << parts);
}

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
