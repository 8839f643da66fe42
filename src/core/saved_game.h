#pragma once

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

// Reads a saved-game text; false (the result unusable) when anything in it is malformed.
bool parseSavedGame(const std::string& text, SavedGame& game);

} // namespace morvik
