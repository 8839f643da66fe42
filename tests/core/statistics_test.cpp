/*
 * Checks the statistics kept for each player and game kind: the win and loss counts, best and
 * average, the two-click reset, and the titles and stepping of the statistics panel. Results are
 * recorded through the game and read back from the settings store, whose keys join the player's
 * name, the game's name and the statistic. Several tests switch player, type or size on one game,
 * so the order of those assignments decides which keys a record goes to.
 */
#include <gtest/gtest.h>

#include "core/game_title.h"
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

} // namespace
} // namespace morvik
