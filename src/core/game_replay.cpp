#include "core/game_replay.h"

#include "core/game_state.h"
#include "core/new_game.h"

namespace morvik {

std::optional<Replay> replayOfGame(const GameState& game) {
    if (game.wonFlag) return game.wonReplay;
    if (!game.gameDesc) return std::nullopt;
    const std::vector<HistoryEntry>& entries = game.history.undoEntries();
    const Matrix start = newGame(*game.gameDesc).start;
    const Matrix& first = entries.empty() ? game.currentBoard : entries.front().before;
    if (!(first == start) || entries.size() > kReplayMoveLimit) return std::nullopt;
    Replay replay{*game.gameDesc, {}};
    replay.moves.reserve(entries.size());
    for (const HistoryEntry& entry : entries) replay.moves.push_back(entry.move);
    return replay;
}

} // namespace morvik
