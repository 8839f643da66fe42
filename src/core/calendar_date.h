#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvik {

// A day of the calendar as the player reads it on their own clock: what a record or a game in
// the history is dated with. Stored as "YYYY-MM-DD".
struct CalendarDate {
    int year = 1970, month = 1, day = 1;

    std::string text() const;
    bool operator==(const CalendarDate&) const = default;
};

// The local date at a wall-clock second (the local time zone, as the player's clock shows it).
CalendarDate localDateAt(std::int64_t seconds);
// Today, from the game's clock (core/clock.h), so that tests can fix the day.
CalendarDate today();
// "2027-01-02" read back; none for anything else, a day the calendar lacks included.
std::optional<CalendarDate> parseCalendarDate(std::string_view text);

} // namespace morvik
