#include <gtest/gtest.h>

#include "test_support.h"

namespace morvik {
namespace {

class Statistics : public ::testing::Test, public test::GameFixture {
protected:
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

    game.resetStatistics();
    reopenStore();
    for (const char* key : {"TotalWins", "TotalLoses", "BestWin", "AverageWin"}) EXPECT_EQ(stat(key), 0) << key;
    EXPECT_EQ(store->readLong("Bo/MV3/BASIC/BestWin", 0), 20);
}

} // namespace
} // namespace morvik
