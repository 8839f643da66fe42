#include "core/daily_game.h"

#include <cstdio>

#include "core/clock.h"
#include "core/game_code.h"
#include "core/game_type.h"

namespace morvik {

namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned daysInMonth(int year, unsigned month) {
    static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Days since 1970-01-01 of a date, and back (the civil-calendar algorithms on 400-year eras).
std::int64_t daysFromDate(const CalendarDate& date) {
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t m = date.month;
    const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate dateFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    CalendarDate date;
    date.day = static_cast<unsigned>(dayOfYear - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

// A fixed mix of the day and the size (the 64-bit finaliser of splitmix): neighbouring days
// and sizes get unrelated seeds, and it is the same arithmetic on every machine.
std::uint32_t dailySeed(std::int64_t days, std::uint32_t size) {
    std::uint64_t z = static_cast<std::uint64_t>(days) * 16 + size + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z);
}

} // namespace

std::optional<CalendarDate> parseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](std::size_t from, std::size_t length, long& value) {
        value = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    long year = 0, month = 0, day = 0;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day)) return std::nullopt;
    if (year < 1 || month < 1 || month > 12) return std::nullopt;
    CalendarDate date{static_cast<int>(year), static_cast<unsigned>(month), static_cast<unsigned>(day)};
    if (day < 1 || date.day > daysInMonth(date.year, date.month)) return std::nullopt;
    return date;
}

std::string dateText(const CalendarDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", date.year, date.month, date.day);
    return text;
}

CalendarDate utcDateOf(std::int64_t epochSeconds) {
    const std::int64_t days = epochSeconds >= 0 ? epochSeconds / 86400 : -((-epochSeconds + 86399) / 86400);
    return dateFromDays(days);
}

CalendarDate todayUtc(const Clock& clock) { return utcDateOf(clock.nowSeconds()); }

GameDesc dailyGameDesc(std::uint32_t size, const CalendarDate& date) {
    return {size, BASIC, dailySeed(daysFromDate(date), size)};
}

std::string dailyCode(std::uint32_t size, const CalendarDate& date) { return gameCode(dailyGameDesc(size, date)); }

bool isRecentDailyGame(const GameDesc& desc, const CalendarDate& today) {
    const std::int64_t days = daysFromDate(today);
    for (const std::int64_t day : {days, days - 1})
        if (desc == dailyGameDesc(desc.size, dateFromDays(day))) return true;
    return false;
}

} // namespace morvik
