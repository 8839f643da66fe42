#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game_type.h"

namespace morvik {

class Clock;

// What a game is before it is played: its board size, its type, the seed its board is drawn
// from and, in a tournament, the level it plays. newGame (core/new_game.h) makes the same
// start of the same description on every path, so a description names a board: a reported
// board can be played again, and tests know the board they get.
struct GameDesc {
    GameDesc() = default;
    GameDesc(std::uint32_t size, std::int32_t type, std::uint32_t seed,
             std::optional<std::uint32_t> tournamentLevel = std::nullopt)
        : size(size), type(type), seed(seed), tournamentLevel(tournamentLevel) {}

    std::uint32_t size = 3;
    std::int32_t type = BASIC;
    std::uint32_t seed = 0;
    // The tournament level this game is; none outside a tournament. The board does not depend
    // on it: a level plays its size and type.
    std::optional<std::uint32_t> tournamentLevel;

    bool operator==(const GameDesc&) const = default;
};

// A fresh game's description: seeded from the clock's seconds (MORVIK_SEED fixes them).
GameDesc freshGameDesc(const Clock& clock, std::uint32_t size, std::int32_t type,
                       std::optional<std::uint32_t> tournamentLevel = std::nullopt);

// A short text for messages and test failures: "7 HIDDEN #1700000074", with " level 2" in a
// tournament; a type without a name shows its number.
std::string describe(const GameDesc& desc);

} // namespace morvik
