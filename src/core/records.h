#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/calendar_date.h"
#include "core/played_game.h"
#include "core/settings_store.h"

namespace morvik {

// A player's best of one board size and type, and the day each was set.
struct Record {
    std::int64_t value = 0;
    CalendarDate date;
    bool operator==(const Record&) const = default;
};

struct Records {
    std::optional<Record> bestTime;     // fewest seconds
    std::optional<Record> fewestMoves;
    std::optional<Record> bestScore;    // most points
    bool operator==(const Records&) const = default;
};

// Which records a won game broke. The first won game of a size and type sets all three; it is
// told apart (`first`) so that a card need not greet a first win as a beaten record.
struct RecordsBroken {
    bool bestTime = false, fewestMoves = false, bestScore = false;
    bool first = false;
    bool any() const { return bestTime || fewestMoves || bestScore; }
    bool operator==(const RecordsBroken&) const = default;
};

// Puts a game into the records: a won game strictly better than a record replaces it, with the
// game's date; an equal one leaves the older record; a lost game changes nothing.
RecordsBroken addToRecords(Records& records, const PlayedGame& game);

// Where a player's records of a size and type are kept: "<player>/MV<size>/<TYPE>/", beside
// the statistics of that game, whether it was played alone or as a tournament's level. Each
// record is one entry, "RecordTime", "RecordMoves" and "RecordScore", of the form
// "<value> <YYYY-MM-DD>"; one that cannot be read counts as none and is written over by the
// next won game.
std::string recordsPrefix(const std::string& player, std::uint32_t size, std::int32_t type);
// Today's boards of a size keep records of their own, beside those of their type (a day's
// board is a BASIC game and counts there too): "<player>/MV<size>/TODAY/", in the same form.
std::string dailyRecordsPrefix(const std::string& player, std::uint32_t size);
Records readRecords(const SettingsStore& store, const std::string& prefix);
// Reads the records, adds the game and writes back the ones it broke (does not flush).
RecordsBroken updateRecords(SettingsStore& store, const std::string& prefix, const PlayedGame& game);

} // namespace morvik
