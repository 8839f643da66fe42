#include "core/move.h"

#include <algorithm>
#include <cstdlib>

namespace morvik {

Move Move::row(int row, int cells) {
    Move m;
    m.kind = MoveKind::Row;
    m.line = row;
    m.cells = cells;
    return m;
}

Move Move::column(int col, int cells) {
    Move m = row(col, cells);
    m.kind = MoveKind::Column;
    return m;
}

Move Move::board(int across, int down) {
    Move m;
    m.kind = MoveKind::Board;
    m.across = across;
    m.down = down;
    return m;
}

Move Move::path(int fromLine, int toLine, bool vertical) {
    Move m;
    m.kind = MoveKind::Path;
    m.fromLine = fromLine;
    m.toLine = toLine;
    m.vertical = vertical;
    return m;
}

Move Move::swap() { return Move{}; }

namespace {

void appendSigned(std::string& out, int v) {
    out += v < 0 ? '-' : '+';
    out += std::to_string(std::abs(v));
}

// Reads an unsigned decimal of at most two digits without a leading zero (but "0" itself), no
// larger than kMoveNumberLimit, from the front of `text`.
std::optional<int> readNumber(std::string_view& text) {
    std::size_t digits = 0;
    while (digits < text.size() && digits < 3 && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == 0 || digits > 2 || (digits == 2 && text[0] == '0')) return std::nullopt;
    int v = 0;
    for (std::size_t i = 0; i < digits; ++i) v = v * 10 + (text[i] - '0');
    text.remove_prefix(digits);
    if (v > kMoveNumberLimit) return std::nullopt;
    return v;
}

std::optional<int> readSigned(std::string_view& text) {
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const bool negative = text[0] == '-';
    text.remove_prefix(1);
    const auto v = readNumber(text);
    // Zero has one text, "+0", so that every move reads back as the text it was read from.
    if (!v || (negative && *v == 0)) return std::nullopt;
    return negative ? -*v : *v;
}

bool validLine(int index, const ColourGroups& lines) {
    return index >= 0 && static_cast<std::size_t>(index) < lines.size();
}

// The path move on the board centred on its free cell, where the goal's lines are given.
void shearCentred(Matrix& centred, const Move& move, ColourGroups lines) {
    if (move.vertical) {
        // Sorted by column, the i-th cells of two lines share a column.
        for (auto& line : lines)
            std::stable_sort(line.begin(), line.end(), [](const Cell& a, const Cell& b) { return a.second < b.second; });
    }
    const auto& to = lines[move.toLine];
    const auto& from = lines[move.fromLine];
    for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) {
        if (move.vertical)
            centred.rotateColumn(to[i].first - from[i].first, to[i].second);
        else
            centred.rotateRow(to[i].second - from[i].second, to[i].first);
    }
}

void swapArms(Matrix& board) {
    int zr = 0, zc = 0;
    board.findZero(zr, zc);
    for (int k = 1; k <= static_cast<int>(board.size()); ++k) std::swap(board.cell(zr, zc - k), board.cell(zr + k, zc));
}

bool hasFreeCell(const Matrix& board) {
    for (const auto& row : board.rows)
        if (std::find(row.begin(), row.end(), 0) != row.end()) return true;
    return false;
}

} // namespace

std::string moveText(const Move& move) {
    std::string out;
    switch (move.kind) {
    case MoveKind::Row:
    case MoveKind::Column:
        out += move.kind == MoveKind::Row ? 'r' : 'c';
        out += std::to_string(move.line);
        appendSigned(out, move.cells);
        break;
    case MoveKind::Board:
        out += 'b';
        appendSigned(out, move.across);
        appendSigned(out, move.down);
        break;
    case MoveKind::Path:
        out += 'p';
        out += std::to_string(move.fromLine);
        out += '>';
        out += std::to_string(move.toLine);
        out += move.vertical ? 'v' : 'h';
        break;
    case MoveKind::Swap: out += 's'; break;
    }
    return out;
}

std::optional<Move> parseMove(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char kind = text[0];
    text.remove_prefix(1);
    std::optional<Move> move;
    switch (kind) {
    case 'r':
    case 'c': {
        const auto line = readNumber(text);
        const auto cells = line ? readSigned(text) : std::nullopt;
        // A slide of no places is no move.
        if (cells && *cells != 0) move = kind == 'r' ? Move::row(*line, *cells) : Move::column(*line, *cells);
        break;
    }
    case 'b': {
        const auto across = readSigned(text);
        const auto down = across ? readSigned(text) : std::nullopt;
        if (down && (*across != 0 || *down != 0)) move = Move::board(*across, *down);
        break;
    }
    case 'p': {
        const auto from = readNumber(text);
        if (!from || text.empty() || text[0] != '>') break;
        text.remove_prefix(1);
        const auto to = readNumber(text);
        if (!to || text.empty() || (text[0] != 'h' && text[0] != 'v')) break;
        const bool vertical = text[0] == 'v';
        text.remove_prefix(1);
        move = Move::path(*from, *to, vertical);
        break;
    }
    case 's': move = Move::swap(); break;
    default: break;
    }
    if (!text.empty()) return std::nullopt;
    return move;
}

bool applyMoveTo(Matrix& board, const Move& move, const ColourGroups& goalLines) {
    const int n = static_cast<int>(board.size());
    switch (move.kind) {
    case MoveKind::Row:
    case MoveKind::Column:
        if (move.line < 0 || move.line >= n) return false;
        if (move.kind == MoveKind::Row)
            board.rotateRow(move.cells, move.line);
        else
            board.rotateColumn(move.cells, move.line);
        return true;
    case MoveKind::Board:
        board.rotateAllRows(move.across);
        board.rotateAllColumns(move.down);
        return true;
    case MoveKind::Path: {
        if (!validLine(move.fromLine, goalLines) || !validLine(move.toLine, goalLines) || !hasFreeCell(board)) return false;
        int zr = 0, zc = 0;
        board.findZero(zr, zc);
        Matrix centred = board.centredCopy();
        shearCentred(centred, move, goalLines);
        // Back to where the free cell was.
        centred.rotateAllColumns(zr - n / 2);
        centred.rotateAllRows(zc - n / 2);
        board = std::move(centred);
        return true;
    }
    case MoveKind::Swap:
        if (!hasFreeCell(board)) return false;
        swapArms(board);
        return true;
    }
    return false;
}

int goalLineOf(const ColourGroups& goalLines, Cell centred) {
    for (std::size_t i = 0; i < goalLines.size(); ++i)
        if (std::find(goalLines[i].begin(), goalLines[i].end(), centred) != goalLines[i].end()) return static_cast<int>(i);
    return -1;
}

bool countsAsMove(const Move& move) {
    return move.kind == MoveKind::Row || move.kind == MoveKind::Column || move.kind == MoveKind::Path;
}

} // namespace morvik
