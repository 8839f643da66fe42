#include "core/calendar_date.h"

#include <ctime>

#include "core/clock.h"

namespace morvik {

CalendarDate localDateAt(std::int64_t seconds) {
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm local{};
    // A time the C library cannot place keeps the first day of the epoch.
    if (!localtime_r(&at, &local)) return {};
    const int year = local.tm_year + 1900;
    // Four digits is what the stored form holds and reads back.
    if (year < 1 || year > 9999) return {};
    return CalendarDate{year, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday)};
}

CalendarDate today(const Clock& clock) { return localDateAt(clock.nowSeconds()); }

} // namespace morvik
