#include <gtest/gtest.h>

#include "test_support.h"

namespace morvik {
namespace {

class TournamentPlay : public ::testing::Test, public test::GameFixture {
protected:
    // Wins the level being played in 4 moves and 10 seconds; returns its type.
    std::int32_t winLevel() {
        const std::int32_t type = game.gameType;
        game.currentBoard = game.targetBoard;
        game.movesCount = 4;
        game.secondsCount = 10;
        game.moveMade = true;
        game.evaluate(false);
        return type;
    }
    // The click after a win starts the next level.
    void nextLevel() {
        game.wonFlag = false;
        game.newGameCommand(static_cast<int>(game.boardSize));
        game.setGameType(game.tournament->currentType());
    }
};

TEST_F(TournamentPlay, SameLevelSeriesRecordsOneWinWithTheSum) {
    game.playerName = std::string("P");  // (GCC 12 at -O3 warns falsely on assigning the literal)
    game.tournament = std::make_unique<SameLevelTournament>(3);
    game.tournamentActive = true;
    game.newGameCommand(CMD_NEW_GAME_3);

    std::vector<std::int32_t> played;
    std::int32_t expectedTotal = 0;
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(game.boardSize, 3u);
        played.push_back(winLevel());
        const double k = game.typeMultiplier[played.back()];
        const std::uint32_t points = played.back() == ZEN ? 4 : 12;
        // T = 3 and M = 1 for 12 points; for ZEN's 4 points T = trunc(1.2) = 1 and M = trunc(0.48) = 0.
        const double T = points == 12 ? 3 : 1, M = points == 12 ? 1 : 0;
        // A line of 3 is worth trunc(3 * k); ZEN's lines trunc(1 * k).
        const std::int32_t lineWorth = std::int32_t((points == 12 ? 3 : 1) * k);
        expectedTotal += 4 * lineWorth + std::int32_t(T * k) + std::int32_t(M * k);
        if (level < 3) {
            EXPECT_EQ(store->readLong("P/TOURNAMENT/MV3/TotalWins", 0), 0) << "earlier levels record nothing";
            EXPECT_FALSE(game.tournamentFinished);
            nextLevel();
        }
    }
    EXPECT_EQ(played, (std::vector<std::int32_t>{BASIC, HIDDEN, FIXED, ZEN}));
    EXPECT_TRUE(game.tournamentFinished);
    EXPECT_EQ(store->readLong("P/TOURNAMENT/MV3/TotalWins", 0), 1);
    EXPECT_EQ(store->readLong("P/TOURNAMENT/MV3/BestWin", 0), expectedTotal);
    EXPECT_EQ(game.basicPoints + game.timeBonus + game.movesBonus, expectedTotal) << "the panel shows the sums";

    // The series starts again from its first level with zero totals.
    EXPECT_EQ(game.tournament->currentLevel, 0u);
    EXPECT_EQ(game.tournament->basicTotal, 0);
    nextLevel();
    EXPECT_EQ(game.gameType, BASIC);
    EXPECT_FALSE(game.tournamentFinished);
    EXPECT_TRUE(game.tournamentActive);
}

TEST_F(TournamentPlay, AbandoningALevelCountsALossUnderTheTournamentAndKeepsTheLevel) {
    game.tournament = std::make_unique<SameLevelTournament>(3);
    game.tournamentActive = true;
    game.newGameCommand(CMD_NEW_GAME_3);
    winLevel();
    nextLevel();
    // A new game of the tournament's own size plays the level again.
    game.moveMade = true;
    game.newGameCommand(CMD_NEW_GAME_3);
    EXPECT_TRUE(game.tournamentActive);
    EXPECT_EQ(game.boardSize, 3u);
    EXPECT_EQ(game.gameType, HIDDEN);
    EXPECT_EQ(store->readLong("/TOURNAMENT/MV3/TotalLoses", 0), 1);

    // Another size ends the tournament, as choosing another type does; the abandoned level
    // counts as the tournament's loss.
    game.moveMade = true;
    game.newGameCommand(CMD_NEW_GAME_7);
    EXPECT_FALSE(game.tournamentActive);
    EXPECT_EQ(game.boardSize, 7u);
    EXPECT_EQ(game.gameName(), "MV7/HIDDEN/");
    EXPECT_EQ(store->readLong("/TOURNAMENT/MV3/TotalLoses", 0), 2);
    EXPECT_EQ(store->readLong("/MV7/HIDDEN/TotalLoses", 0), 0);
}

TEST(Tournament, NamesLevelsAndTheEndOfTheSeries) {
    SameDifficultyTournament tour(FIXED);
    EXPECT_EQ(tour.name(), "TOURNAMENT/FIXED/");
    EXPECT_EQ(tour.currentSize(), 3u);
    tour.advance();
    tour.advance();
    EXPECT_EQ(tour.currentSize(), 7u);
    EXPECT_THROW(tour.advance(), Tournament::TourEnded);
    EXPECT_EQ(SameLevelTournament(5).name(), "TOURNAMENT/MV5/");
}

} // namespace
} // namespace morvik
