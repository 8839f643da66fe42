#pragma once

#include <optional>
#include <vector>

#include "core/matrix.h"
#include "core/move.h"

namespace morvik {

// One committed move with the boards on either side of it: undo puts `before` back, redo
// `after`, and the saved game keeps the moves to rebuild both.
struct HistoryEntry {
    Move move;
    Matrix before, after;
    bool operator==(const HistoryEntry&) const = default;
};

// The undo and redo history of the game in play. Only a committed move makes an entry; a new
// move after undoing drops what could have been redone.
class MoveHistory {
public:
    void record(const Move& move, const Matrix& before, const Matrix& after);
    // The entry undone (now redoable) or redone (now undoable); none when there is nothing.
    std::optional<HistoryEntry> undo();
    std::optional<HistoryEntry> redo();
    void clear();

    bool canUndo() const { return !undoable.empty(); }
    bool canRedo() const { return !redoable.empty(); }
    // Oldest first; the last is the next to undo.
    const std::vector<HistoryEntry>& undoEntries() const { return undoable; }
    // The last is the next to redo.
    const std::vector<HistoryEntry>& redoEntries() const { return redoable; }

    // Rebuilds a history by playing `undoMoves` from `base` and then `redoMoves` (next to redo
    // first) on from where those end, which must be `current`. False, and nothing kept, when a
    // move does not fit or the moves do not arrive at `current`: the boards are what count.
    bool rebuild(const Matrix& base, const std::vector<Move>& undoMoves, const std::vector<Move>& redoMoves,
                 const Matrix& current, const ColourGroups& goalLines);

private:
    std::vector<HistoryEntry> undoable, redoable;
};

} // namespace morvik
