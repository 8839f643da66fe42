#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "core/evaluation.h"
#include "core/game_type.h"
#include "core/matrix.h"

namespace morvik {

// The key of a player's saved game in the settings store.
std::string savedGameKey(const std::string& playerName);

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
};

// The largest saved-game text that is read: a 13 × 13 tournament game takes under 2 KB, so
// anything near this is no saved game of this program.
inline constexpr std::size_t kSavedGameLimit = 1u << 20;

// Reads a saved-game text; false (the result unusable) when anything in it is malformed or it
// is longer than kSavedGameLimit.
bool parseSavedGame(const std::string& text, SavedGame& game);

} // namespace morvik
