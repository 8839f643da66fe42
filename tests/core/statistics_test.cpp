#include <gtest/gtest.h>

#include "core/counters.h"
#include "core/game_title.h"

#include <limits>
#include "test_support.h"

namespace morvik {
namespace {

class Statistics : public ::testing::Test, public test::GameFixture {
protected:
    // The default of -1 tells a missing key from a stored zero. The prefix is built anew on each
    // call, so it follows the current player and game.
    long stat(const std::string& key) { return store->readLong(game.statisticsPrefix() + key, -1); }
};

TEST_F(Statistics, AverageFollowsWinsAndLossesAndSurvivesARestart) {
    game.playerName = "Player";
    game.newGame(3);
    EXPECT_EQ(game.statisticsPrefix(), "Player/MV3/BASIC/");
    game.recordWin(100);
    EXPECT_EQ(stat("AverageWin"), 100);
    game.recordLoss();
    EXPECT_EQ(stat("AverageWin"), 50);
    game.recordWin(200);
    // A loss counts as a game worth 0: 100 / 1 = 100, then (100 + 0) / 2 = 50, then (100 + 0 +
    // 200) / 3 = 100.
    EXPECT_EQ(stat("AverageWin"), 100);

    reopenStore();  // everything was flushed at once
    EXPECT_EQ(stat("TotalWins"), 2);
    EXPECT_EQ(stat("TotalLoses"), 1);
    EXPECT_EQ(stat("BestWin"), 200);
    EXPECT_EQ(stat("AverageWin"), 100);
}

TEST_F(Statistics, BestWinIsWrittenOnlyWhenStrictlyHigher) {
    game.newGame(3);
    game.recordWin(150);
    game.recordWin(150);
    game.recordWin(90);
    EXPECT_EQ(stat("BestWin"), 150);
    // Wins that set no new best still count here: (150 + 150 + 90) / 3 = 130.
    EXPECT_EQ(stat("AverageWin"), 130);
}

TEST_F(Statistics, PlayersAndGameKindsAreSeparateAndResetWritesZeros) {
    game.newGame(3);
    game.playerName = "Ana";
    game.recordWin(10);
    game.playerName = "Bo";
    game.recordWin(20);
    game.gameType = ZEN;
    game.recordWin(30);
    EXPECT_EQ(store->readLong("Ana/MV3/BASIC/BestWin", 0), 10);
    EXPECT_EQ(store->readLong("Bo/MV3/BASIC/BestWin", 0), 20);
    EXPECT_EQ(store->readLong("Bo/MV3/ZEN/BestWin", 0), 30);

    // Clears only the current player and type, here Bo's ZEN game; his BASIC record must outlive
    // it.
    game.resetStatistics();
    reopenStore();
    for (const char* key : {"TotalWins", "TotalLoses", "BestWin", "AverageWin"}) EXPECT_EQ(stat(key), 0) << key;
    EXPECT_EQ(store->readLong("Bo/MV3/BASIC/BestWin", 0), 20);
}


TEST_F(Statistics, ResetAsksForASecondClickWithinAFewSeconds) {
    game.playerName = "Player";
    game.newGame(3);
    struct Case {
        const char* what;
        std::int64_t secondClickAfterMs;  // negative: no second click
        bool resets;
    };
    // The wait includes its last millisecond: a click at kWindowMs resets, one a millisecond later
    // starts a new wait.
    const Case cases[] = {{"one click only arms the button", -1, false},
                          {"a second click soon after resets", 1500, true},
                          {"at the end of the wait it still counts", SecondClick::kWindowMs, true},
                          {"a late second click only arms it again", SecondClick::kWindowMs + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.statisticsReset.disarm();
        game.recordWin(100);
        game.resetStatisticsClicked();
        EXPECT_TRUE(game.statisticsReset.armed(clock.nowMs())) << "the button says to click again";
        // The cases share one store, so the count depends on what ran before: it is 1 in the first
        // case and 2 in the second, whose reset brings it back to 0.
        EXPECT_GT(stat("TotalWins"), 0);
        if (c.secondClickAfterMs >= 0) {
            clock.advanceMs(c.secondClickAfterMs);
            game.resetStatisticsClicked();
        }
        EXPECT_EQ(stat("TotalWins") == 0, c.resets);
        EXPECT_EQ(game.statisticsReset.armed(clock.nowMs()), !c.resets) << "armed again by a late click, else not";
        clock.advanceMs(SecondClick::kWindowMs + 1);
        EXPECT_FALSE(game.statisticsReset.armed(clock.nowMs())) << "left alone it reverts";
    }
}

TEST(GameTitle, StatisticsNamesReadAsGames) {
    // The last four names do not fit the pattern (unknown type, size that is no number, missing
    // final slash, empty) and come back unchanged.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"MV3/BASIC/", "3 X 3 BASIC"},        {"MV13/ZEN/", "13 X 13 ZEN"},
        {"MV7/HIDDEN/", "7 X 7 HIDDEN"},      {"TOURNAMENT/MV5/", "TOURNEY 5 X 5"},
        {"TOURNAMENT/FIXED/", "TOURNEY FIXED"}, {"MV3/OTHER/", "MV3/OTHER/"},
        {"MVX/BASIC/", "MVX/BASIC/"},         {"MV3/BASIC", "MV3/BASIC"},
        {"", ""},
    };
    for (const auto& [name, title] : cases) EXPECT_EQ(gameTitle(name), title) << name;
    EXPECT_EQ(statisticsTitle("ANNA", "MV3/BASIC/"), "ANNA: 3 X 3 BASIC");
    EXPECT_EQ(statisticsTitle("", "MV5/ZEN/"), "5 X 5 ZEN");
}

TEST_F(Statistics, ThePanelStepsThroughTheGamesThePlayerPlayed) {
    game.playerName = "ANNA";
    game.newGame(5);
    game.gameType = ZEN;
    game.recordWin(40);
    game.gameType = BASIC;
    game.newGame(3);
    game.recordLoss();
    game.playerName = "BO";
    game.newGame(7);
    game.recordWin(10);  // another player's game is not ANNA's
    game.playerName = "ANNA";
    game.gameType = HIDDEN;  // being played, nothing stored yet: still shown first
    // The current game leads the list although nothing is stored for it. BASIC is there on the
    // strength of a single loss, and comes before ZEN although ZEN was recorded first.
    EXPECT_EQ(playedGames(store.get(), "ANNA", game.gameName()),
              (std::vector<std::string>{"MV7/HIDDEN/", "MV3/BASIC/", "MV5/ZEN/"}));

    game.resetStatisticsClicked();  // armed for the game on show...
    game.showNextStatistics();        // ...not for the next one
    EXPECT_FALSE(game.statisticsReset.armed(clock.nowMs()));
    EXPECT_EQ(store->readLong("ANNA/MV5/ZEN/TotalWins", -1), 1);
    game.showNextStatistics(), game.showNextStatistics();  // round to the game being played

    std::vector<std::string> shown;
    // Three games and four steps, so the last step wraps round and leaves MV3/BASIC/ on show for
    // the reset below.
    for (int i = 0; i < 4; ++i) {
        game.showNextStatistics();
        shown.push_back(game.shownStatisticsGame());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"MV3/BASIC/", "MV5/ZEN/", "MV7/HIDDEN/", "MV3/BASIC/"}));
    EXPECT_EQ(game.shownStatisticsPrefix(), "ANNA/MV3/BASIC/");

    // Reset clears what is on show, and nothing else.
    game.resetStatistics();
    EXPECT_EQ(store->readLong("ANNA/MV3/BASIC/TotalLoses", -1), 0);
    EXPECT_EQ(store->readLong("ANNA/MV5/ZEN/TotalWins", -1), 1);
}

// Counters as a hostile or very old file may hold them: a win or a loss never makes a count go
// down or negative, and the average stays between the scores it averages.
TEST_F(Statistics, CountersSaturateAndTheAverageStaysWithinItsBounds) {
    constexpr long kMax = std::numeric_limits<long>::max();
    constexpr long kMin = std::numeric_limits<long>::min();
    constexpr long kScoreMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* what;
        long wins, losses, average;
        bool win;
        std::int32_t score;
        long winsAfter, lossesAfter, averageLow, averageHigh;
    };
    const Case cases[] = {
        {"losses at their largest, one more loss", 3, kMax, 200, false, 0, 3, kMax, 0, 200},
        {"wins at their largest, one more win", kMax, 0, 500, true, 500, kMax, 0, 500, 500},
        {"wins plus losses beyond the largest", kMax - 1, kMax - 1, 300, true, 900, kMax, kMax - 1, 300, 900},
        {"one below the largest", 0, kMax - 1, 0, false, 0, 0, kMax, 0, 0},
        {"negative counts from a damaged file", -7, -3, 100, false, 0, 0, 1, 0, 0},
        {"the smallest count there is", kMin, kMin, 0, true, 42, 1, 0, 42, 42},
        {"an average far above any score", 1, 1, kMax, true, 10, 2, 1, 10, kScoreMax},
        {"an average far below any score", 1, 1, kMin, false, 0, 1, 2, std::numeric_limits<std::int32_t>::min(), 0},
        {"the largest score", 0, 0, 0, true, std::numeric_limits<std::int32_t>::max(), 1, 0, kScoreMax, kScoreMax},
    };
    game.newGame(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string prefix = game.statisticsPrefix();
        store->writeLong(prefix + "TotalWins", c.wins);
        store->writeLong(prefix + "TotalLoses", c.losses);
        store->writeLong(prefix + "AverageWin", c.average);
        if (c.win) game.recordWin(c.score);
        else game.recordLoss();
        EXPECT_EQ(stat("TotalWins"), c.winsAfter);
        EXPECT_EQ(stat("TotalLoses"), c.lossesAfter);
        EXPECT_GE(stat("AverageWin"), c.averageLow);
        EXPECT_LE(stat("AverageWin"), c.averageHigh);
    }
}

TEST(Counters, EdgeValues) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const std::pair<std::int64_t, std::int64_t> up[] = {{0, 1}, {-1, 1}, {kMax - 1, kMax}, {kMax, kMax},
                                                        {std::numeric_limits<std::int64_t>::min(), 1}};
    for (const auto& [count, after] : up) EXPECT_EQ(countUp(count), after) << count;
    EXPECT_EQ(countSum(kMax, 1), kMax);
    EXPECT_EQ(countSum(kMax / 2 + 1, kMax / 2 + 1), kMax);
    EXPECT_EQ(countSum(-5, 3), 3);
    EXPECT_EQ(averageAfter(0, 0, 70), 70) << "no games before: the score itself";
    EXPECT_EQ(averageAfter(100, kMax, 100), 100) << "the largest count keeps an average of equal scores";
    EXPECT_EQ(averageAfter(100, 2, 0), 50);
}

} // namespace
} // namespace morvik
