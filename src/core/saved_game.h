#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/evaluation.h"
#include "core/game_desc.h"
#include "core/game_type.h"
#include "core/matrix.h"
#include "core/move.h"

namespace morvik {

// A player keeps two games in the settings store, in the same text form. The last game is
// the game in progress, written after every change and at the exit; Last game on the start
// screen continues it. The own save is written only by the player's Save game and read by Load
// game, so the continuous writes never overwrite what the player chose to keep.
enum class GameSlot {
    LastGame,  // "<player>/OldGameData": the key every saved game had before the own save
    OwnSave,   // "<player>/SavedGameData"
};
std::string savedGameKey(const std::string& playerName, GameSlot slot);

// Everything a saved game holds, read and checked before any of it touches the game.
struct SavedGame {
    std::uint32_t size = 0;
    Matrix goal, current, start;
    std::uint32_t seconds = 0, moves = 0;
    std::int32_t type = BASIC;
    std::set<Cell> hidden;
    bool tournamentActive = false;
    std::string tournamentKind;
    std::uint32_t level = 0;
    std::int32_t basicTotal = 0, movesTotal = 0, timeTotal = 0;
    // Written after the fields above since moves were kept; a text without them (every saved
    // game before) loads as it always did, without a description or an undo history.
    // The description the game was started from, when it was started from one.
    std::optional<GameDesc> desc;
    // The undo history: the board before its first move, the moves to undo (oldest first) and
    // those to redo (next first). The game rebuilds it and keeps it only when the moves lead to
    // `current`.
    Matrix historyBase;
    std::vector<Move> undoMoves, redoMoves;
};

// The largest saved-game text that is read: a 13 × 13 tournament game takes under 2 KB, so
// anything near this is no saved game of this program.
inline constexpr std::size_t kSavedGameLimit = 1u << 20;
// The most moves to undo (and to redo) a saved game keeps, the latest: at most 7 characters a
// move, they take under a tenth of kSavedGameLimit.
inline constexpr std::size_t kSavedMovesLimit = 10000;

// Reads a saved-game text; false (the result unusable) when anything in it is malformed or it
// is longer than kSavedGameLimit.
bool parseSavedGame(const std::string& text, SavedGame& game);

} // namespace morvik
