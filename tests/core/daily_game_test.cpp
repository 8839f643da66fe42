#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/daily_game.h"
#include "core/game_code.h"
#include "support/fake_clock.h"

namespace morvik {
namespace {

TEST(DailyGame, ReadsOnlyRealDatesInTheirOneForm) {
    struct Case {
        const char* text;
        bool date;
    };
    for (const Case& c : {Case{"2027-01-02", true}, Case{"2024-02-29", true}, Case{"2000-02-29", true},
                          Case{"0001-01-01", true}, Case{"9999-12-31", true}, Case{"2027-02-29", false},
                          Case{"1900-02-29", false}, Case{"2027-04-31", false}, Case{"2027-13-01", false},
                          Case{"2027-00-10", false}, Case{"2027-01-00", false}, Case{"0000-01-01", false},
                          Case{"2027-1-02", false}, Case{" 2027-01-02", false}, Case{"2027-01-02 ", false},
                          Case{"2027/01/02", false}, Case{"2027-01-0x", false}, Case{"+027-01-02", false},
                          Case{"", false}, Case{"today", false}}) {
        const auto date = parseDate(c.text);
        EXPECT_EQ(date.has_value(), c.date) << "'" << c.text << "'";
        if (date) {
            EXPECT_EQ(dateText(*date), c.text);
        }
    }
}

TEST(DailyGame, TheDayIsTheDayInUtc) {
    struct Case {
        std::int64_t seconds;
        const char* date;
    };
    for (const Case& c : {Case{0, "1970-01-01"}, Case{86'399, "1970-01-01"}, Case{86'400, "1970-01-02"},
                          Case{-1, "1969-12-31"}, Case{-86'400, "1969-12-31"}, Case{-86'401, "1969-12-30"},
                          Case{951'782'400, "2000-02-29"}, Case{1'798'848'000 - 1, "2027-01-01"},
                          Case{1'798'848'000, "2027-01-02"}})
        EXPECT_EQ(dateText(utcDateOf(c.seconds)), c.date) << c.seconds;
    test::FakeClock clock;
    clock.seconds = 1'798'848'000 + 86'399;
    EXPECT_EQ(dateText(todayUtc(clock)), "2027-01-02");
    clock.seconds += 1;
    EXPECT_EQ(dateText(todayUtc(clock)), "2027-01-03");
}

TEST(DailyGame, OneBasicBoardPerDayAndSizeMadeFromTheDateAlone) {
    const CalendarDate day{2027, 1, 2};
    // Shared between players: these must stay what they are in every later version.
    EXPECT_EQ(dailyCode(5, day), gameCode(dailyGameDesc(5, day)));
    EXPECT_EQ(dailyCode(5, day), "5AK-Z6D-2QC");
    std::set<std::uint32_t> seeds;
    for (std::uint32_t size : kBoardSizes) {
        const GameDesc desc = dailyGameDesc(size, day);
        EXPECT_EQ(desc.size, size);
        EXPECT_EQ(desc.type, BASIC);
        EXPECT_FALSE(desc.tournamentLevel);
        EXPECT_EQ(dailyGameDesc(size, day), desc);
        EXPECT_EQ(parseGameCode(dailyCode(size, day)), desc);
        seeds.insert(desc.seed);
    }
    EXPECT_EQ(seeds.size(), kBoardSizes.size()) << "each size has a board of its own";
    // A year of days, each with a board of its own.
    std::set<std::string> codes;
    std::int64_t seconds = 1'798'848'000;
    for (int d = 0; d < 366; ++d, seconds += 86'400) codes.insert(dailyCode(7, utcDateOf(seconds)));
    EXPECT_EQ(codes.size(), 366u);
    EXPECT_EQ(dailyCode(4, day), "");
}

} // namespace
} // namespace morvik
