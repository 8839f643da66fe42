#include <gtest/gtest.h>

#include <sstream>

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

// What each level gave is kept as the tournament runs, for its last card: after the last level
// every level is there, though the run is back at its first level; a level played again after a
// loss replaces nothing; the next run starts its own list.
TEST_F(TournamentPlay, EveryLevelWonIsKeptUntilTheNextRunStarts) {
    game.tournament = std::make_unique<SameDifficultyTournament>(HIDDEN);
    game.tournamentActive = true;
    game.newGameCommand(CMD_NEW_GAME_3);
    winLevel();
    const std::int32_t firstScore = game.basicPoints + game.timeBonus + game.movesBonus;
    ASSERT_TRUE(game.nextGameAfterWin());
    // The second level lost once, then won.
    game.moveMade = true;
    game.startNextGame();
    ASSERT_EQ(game.tournament->results.size(), 1u) << "a lost level adds nothing";
    winLevel();
    ASSERT_TRUE(game.nextGameAfterWin());
    winLevel();
    ASSERT_TRUE(game.tournamentFinished);
    const std::vector<LevelResult>& results = game.tournament->results;
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(game.tournament->currentLevel, 0u) << "the run is back at its first level";
    const std::uint32_t sizes[] = {3, 5, 7};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(results[i].size, sizes[i]);
        EXPECT_EQ(results[i].type, HIDDEN);
        EXPECT_EQ(results[i].seconds, 10u);
        EXPECT_EQ(results[i].moves, 4u);
        EXPECT_GT(results[i].score, 0);
    }
    EXPECT_EQ(results[0].score, firstScore) << "the level's own score, not the running total";
    ASSERT_TRUE(game.nextGameAfterWin());
    EXPECT_TRUE(game.tournament->results.empty()) << "the next run starts its own list";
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

// The saved-game form of the levels won reads back what it wrote, and nothing that is not it.
TEST(Tournament, LevelResultsTextReadsBackAndRefusesWhatIsNotIt) {
    const std::vector<LevelResult> results = {{5, BASIC, 42, 17, 900}, {5, HIDDEN, 0, 0, -3}, {5, ZEN, 4294967295u, 1, 7}};
    std::ostringstream out;
    writeLevelResults(out, results);
    std::istringstream in(out.str());
    std::string word;
    in >> word;
    EXPECT_EQ(word, "levels");
    std::vector<LevelResult> back;
    ASSERT_TRUE(readLevelResults(in, back)) << out.str();
    EXPECT_EQ(back, results);

    const struct {
        const char* text;
        const char* what;
    } refused[] = {
        {"", "nothing"},
        {"5 3 0 1 1 1", "more levels than a tournament has"},
        {"1 4 0 1 1 1", "a size the game lacks"},
        {"1 5 2 1 1 1", "a type without a name"},
        {"1 5 0 4294967296 1 1", "seconds out of range"},
        {"1 5 0 1 -1 1", "negative moves"},
        {"1 5 0 1 1 2147483648", "a score out of range"},
        {"1 5 0 +1 1 1", "a sign the game never writes"},
        {"1 5 0 1x 1 1", "a word that is not a number"},
        {"2 5 0 1 1 1", "a level missing"},
    };
    for (const auto& c : refused) {
        std::istringstream bad(c.text);
        std::vector<LevelResult> kept = results;
        EXPECT_FALSE(readLevelResults(bad, kept)) << c.what;
        EXPECT_EQ(kept, results) << c.what << ": nothing half read";
    }
}

} // namespace
} // namespace morvik
