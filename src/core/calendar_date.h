#pragma once

#include <cstdint>

#include "core/daily_game.h"

namespace morvik {

class Clock;

// The day a record or a game in the history is dated with: the calendar day on the player's own
// clock (the local time zone), unlike today's board, which follows UTC for everyone. The date
// itself and its stored form "YYYY-MM-DD" are today's board's (core/daily_game.h).

// The local date at a wall-clock second.
CalendarDate localDateAt(std::int64_t seconds);
// Today, from the game's clock (core/clock.h), so that tests can fix the day.
CalendarDate today(const Clock& clock);

} // namespace morvik
