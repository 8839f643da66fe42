#include "core/move_history.h"

#include <algorithm>

namespace morvik {

void MoveHistory::record(const Move& move, const Matrix& before, const Matrix& after) {
    undoable.push_back({move, before, after});
    redoable.clear();
}

std::optional<HistoryEntry> MoveHistory::undo() {
    if (undoable.empty()) return std::nullopt;
    HistoryEntry e = std::move(undoable.back());
    undoable.pop_back();
    redoable.push_back(e);
    return e;
}

std::optional<HistoryEntry> MoveHistory::redo() {
    if (redoable.empty()) return std::nullopt;
    HistoryEntry e = std::move(redoable.back());
    redoable.pop_back();
    undoable.push_back(e);
    return e;
}

void MoveHistory::clear() {
    undoable.clear();
    redoable.clear();
}

bool MoveHistory::rebuild(const Matrix& base, const std::vector<Move>& undoMoves, const std::vector<Move>& redoMoves,
                          const Matrix& current, const ColourGroups& goalLines) {
    clear();
    std::vector<HistoryEntry> played, ahead;
    Matrix board = base;
    for (const Move& m : undoMoves) {
        Matrix next = board;
        if (!applyMoveTo(next, m, goalLines)) return false;
        played.push_back({m, board, next});
        board = std::move(next);
    }
    if (!(board == current)) return false;
    for (const Move& m : redoMoves) {
        Matrix next = board;
        if (!applyMoveTo(next, m, goalLines)) return false;
        ahead.push_back({m, board, next});
        board = std::move(next);
    }
    std::reverse(ahead.begin(), ahead.end());
    undoable = std::move(played);
    redoable = std::move(ahead);
    return true;
}

} // namespace morvik
