#include "core/calendar_date.h"

#include <cstdio>
#include <ctime>

#include "core/clock.h"

namespace morvik {

namespace {

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// A field of the date: exactly its width of digits.
std::optional<int> dateField(std::string_view digits, int low, int high) {
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

int daysIn(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

} // namespace

std::string CalendarDate::text() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

CalendarDate localDateAt(std::int64_t seconds) {
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm local{};
    // A time the C library cannot place keeps the first day of the epoch.
    if (!localtime_r(&at, &local)) return {};
    CalendarDate date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    // Four digits is what the stored form holds and reads back.
    if (date.year < 1 || date.year > 9999) return {};
    return date;
}

CalendarDate today() { return localDateAt(clock().nowSeconds()); }

std::optional<CalendarDate> parseCalendarDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = dateField(text.substr(0, 4), 1, 9999);
    const auto month = dateField(text.substr(5, 2), 1, 12);
    const auto day = dateField(text.substr(8, 2), 1, 31);
    if (!year || !month || !day) return std::nullopt;
    const CalendarDate date{*year, *month, *day};
    if (date.day > daysIn(date.year, date.month)) return std::nullopt;
    return date;
}

} // namespace morvik
