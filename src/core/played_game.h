#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/calendar_date.h"
#include "core/game_desc.h"

namespace morvik {

// One finished game as the history and the records keep it: what it was (the description's
// fields, so that the same board can be made again), how it ended and when.
struct PlayedGame {
    std::uint32_t size = 3;
    std::int32_t type = BASIC;
    // None for a game restored from a saved game that did not hold its seed.
    std::optional<std::uint32_t> seed;
    std::optional<std::uint32_t> tournamentLevel;
    bool won = false;
    std::uint32_t seconds = 0, moves = 0;
    // The game's own score (a tournament's level: the level's, not the running total); a lost
    // game scores nothing.
    std::int32_t score = 0;
    CalendarDate date;

    // The description the game was made from; none when its seed is not known.
    std::optional<GameDesc> desc() const;
    bool operator==(const PlayedGame&) const = default;
};

// The one-line stored form: size, type, seed, level, result, seconds, moves, score, date,
// one space between, "-" for a seed or level there is none of:
//   "5 HIDDEN 1700000074 - won 42 17 900 2027-01-02"
std::string playedGameText(const PlayedGame& game);
// Reads the stored form back; none for a line that is not exactly one (a board size the game
// lacks, a type without a name, a number out of its range, a day the calendar lacks, a word
// more or less).
std::optional<PlayedGame> parsePlayedGame(std::string_view text);

// The longest line playedGameText writes, with room to spare: a longer one is not read at all.
inline constexpr std::size_t kPlayedGameTextLimit = 128;

} // namespace morvik
