#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_desc.h"

namespace morvik {

// A day of the calendar (proleptic Gregorian), as "YYYY-MM-DD" names it.
struct CalendarDate {
    int year = 1970;
    unsigned month = 1, day = 1;
    bool operator==(const CalendarDate&) const = default;
};

// "YYYY-MM-DD" with a year of four digits (0001 to 9999) and a day the month has; anything
// else (another form, 2027-02-29, blanks) is no date.
std::optional<CalendarDate> parseDate(std::string_view text);
std::string dateText(const CalendarDate& date);

// The day a moment of wall-clock time falls on in UTC. Today's board changes at midnight UTC
// for every player: a day that followed each player's own time zone would give two players on
// the same day two different boards.
CalendarDate utcDateOf(std::int64_t epochSeconds);
// Today in UTC, from the game's clock.
CalendarDate todayUtc(const Clock& clock);

// Today's board of a size: a BASIC game whose seed is made from the date and the size alone, so
// every player on every machine gets the same board that day. Outside any tournament.
GameDesc dailyGameDesc(std::uint32_t size, const CalendarDate& date);
// Its code (core/game_code.h); empty for a size the game does not offer.
std::string dailyCode(std::uint32_t size, const CalendarDate& date);
// Whether a description is the board of `today` or of the day before: a board begun before
// midnight UTC and finished after it is still the day's board it was. By the description
// alone, so today's board counts as such however it was started (the start screen, the
// chooser, its code typed or given on the command line).
bool isRecentDailyGame(const GameDesc& desc, const CalendarDate& today);

} // namespace morvik
