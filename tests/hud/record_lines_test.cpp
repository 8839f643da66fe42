// What the statistics panel and the win card write of records, levels and recent games, and
// the chart's arithmetic.
#include <gtest/gtest.h>

#include "hud/history_chart.h"
#include "hud/record_lines.h"
#include "test_support.h"

namespace morvik {
namespace {

TEST(RecordLines, TimesReadAsMinutesAndSecondsWithHoursOnlyWhenThereAreAny) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "0:00"}, {42, "0:42"}, {60, "1:00"}, {725, "12:05"}, {3599, "59:59"}, {3600, "1:00:00"}, {3723, "1:02:03"},
        {4294967295u, "1193046:28:15"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(durationText(seconds), text) << seconds;
}

TEST(RecordLines, TheNewsNamesWhatFellAndTellsAFirstWinApart) {
    const struct {
        RecordsBroken broken;
        const char* news;
    } cases[] = {
        {{}, ""},
        {{true, false, false, false}, "NEW RECORD: TIME"},
        {{false, true, true, false}, "NEW RECORD: MOVES, SCORE"},
        {{true, true, true, false}, "NEW RECORD: TIME, MOVES, SCORE"},
        {{true, true, true, true}, "FIRST WIN: RECORDS SET"},
    };
    for (const auto& c : cases) EXPECT_EQ(recordNews(c.broken), c.news);
}

TEST(RecordLines, RecordsShowTheirValueAndDayAndADashForNone) {
    Records records;
    records.bestTime = Record{65, {2027, 1, 2}};
    records.bestScore = Record{-5, {2026, 12, 31}};
    const auto lines = recordLines(records);
    EXPECT_EQ(lines[0].value, "1:05");
    EXPECT_EQ(lines[0].date, "2027-01-02");
    EXPECT_EQ(lines[1].value, "-") << "no fewest moves yet";
    EXPECT_EQ(lines[1].date, "-");
    EXPECT_EQ(lines[2].value, "-5");
    EXPECT_EQ(lines[2].date, "2026-12-31");
}

TEST(RecordLines, ALevelLineNamesItsGame) {
    const LevelLine line = levelLine({13, HIDDEN, 3723, 117, 1234});
    EXPECT_EQ(line.game, "13 X 13 HIDDEN");
    EXPECT_EQ(line.time, "1:02:03");
    EXPECT_EQ(line.moves, "117");
    EXPECT_EQ(line.score, "1234");
}

// The records and chart on show follow the statistics on show: a game's own size and type, the
// level in play for the running tournament, none for another tournament's.
TEST(RecordLines, TheSizeAndTypeOnShowFollowTheStatisticsShown) {
    test::GameFixture fixture;
    GameState& g = fixture.game;
    g.newGame(GameDesc{5, HIDDEN, 7, std::nullopt});
    EXPECT_EQ(shownSizeAndType(g), (SizeAndType{5, HIDDEN}));
    g.statisticsShown = "MV13/ZEN/";
    EXPECT_EQ(shownSizeAndType(g), (SizeAndType{13, ZEN}));
    g.statisticsShown = "TOURNAMENT/MV3/";
    EXPECT_EQ(shownSizeAndType(g), std::nullopt);
    g.statisticsShown.clear();
    g.startTournament();
    ASSERT_EQ(g.gameName(), "TOURNAMENT/MV5/");
    EXPECT_EQ(shownSizeAndType(g), (SizeAndType{5, BASIC})) << "the level in play";
    for (const char* name : {"MV4/BASIC/", "MV5/basic/", "MV5/BASIC", "MV5//", ""})
        EXPECT_EQ(sizeAndTypeNamed(name), std::nullopt) << name;
}

PlayedGame played(std::uint32_t seconds, std::uint32_t moves, bool won) {
    PlayedGame g;
    g.size = 5;
    g.seconds = seconds;
    g.moves = moves;
    g.won = won;
    return g;
}

TEST(HistoryChart, EachMeasureScalesToItsLargestAndTheGamesSpreadEvenly) {
    const HistoryChart chart = historyChart({played(30, 10, true), played(60, 40, false), played(15, 20, true)});
    EXPECT_EQ(chart.longestSeconds, 60u);
    EXPECT_EQ(chart.mostMoves, 40u);
    ASSERT_EQ(chart.points.size(), 3u);
    const double xs[] = {1.0 / 6, 0.5, 5.0 / 6}, times[] = {0.5, 1, 0.25}, moves[] = {0.25, 1, 0.5};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(chart.points[i].x, xs[i]) << i;
        EXPECT_DOUBLE_EQ(chart.points[i].time, times[i]) << i;
        EXPECT_DOUBLE_EQ(chart.points[i].moves, moves[i]) << i;
    }
    EXPECT_FALSE(chart.points[1].won);
}

TEST(HistoryChart, NoGamesNoPointsAndAllZeroLiesOnTheBottomAndOnlyTheLastTwentyShow) {
    EXPECT_TRUE(historyChart({}).points.empty());
    const HistoryChart zero = historyChart({played(0, 0, false)});
    ASSERT_EQ(zero.points.size(), 1u);
    EXPECT_EQ(zero.points[0].time, 0);
    EXPECT_EQ(zero.points[0].moves, 0);

    std::vector<PlayedGame> many;
    for (std::uint32_t i = 0; i < 30; ++i) many.push_back(played(100 - i, i, true));
    const HistoryChart last = historyChart(many);
    ASSERT_EQ(last.points.size(), kChartGames);
    EXPECT_EQ(last.longestSeconds, 90u) << "the ten oldest games are not in it";
    EXPECT_EQ(last.mostMoves, 29u);
    EXPECT_DOUBLE_EQ(last.points.back().moves, 1.0);
}

} // namespace
} // namespace morvik
