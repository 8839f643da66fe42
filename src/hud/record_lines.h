#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/game_type.h"
#include "core/records.h"
#include "core/tournament.h"

namespace morvik {

class GameState;

// What the panels write of records, of a tournament's levels and of the games behind them, in
// the panel font's capitals, digits and signs.

// A game's time as a player reads it: "0:42", "12:05", "1:02:03".
std::string durationText(std::uint32_t seconds);

// The win card's news line about the records of the game just won: which ones fell ("NEW
// RECORD: TIME, MOVES, SCORE", in that order), that the first win set them ("FIRST WIN: RECORDS
// SET"), or nothing.
std::string recordNews(const RecordsBroken& broken);

// The three records, in the order best time, fewest moves, best score: each its value and the
// day it was set, "-" for a record there is none of.
struct RecordLine {
    std::string value, date;
};
std::array<RecordLine, 3> recordLines(const Records& records);

// A tournament level's line on the last card: "5 X 5 BASIC", its time, moves and score.
struct LevelLine {
    std::string game, time, moves, score;
};
LevelLine levelLine(const LevelResult& level);

// The board size and type whose records and recent games the statistics panel shows: those of
// the game on show (core/game_title.h names it); for the running tournament, whose statistics
// span its levels, the level being played. None for another tournament's statistics.
struct SizeAndType {
    std::uint32_t size = 0;
    std::int32_t type = BASIC;
    bool operator==(const SizeAndType&) const = default;
};
std::optional<SizeAndType> shownSizeAndType(const GameState& game);
// The size and type a statistics name "MV<size>/<TYPE>/" names; none for any other name.
std::optional<SizeAndType> sizeAndTypeNamed(const std::string& gameName);

} // namespace morvik
