// The game badge names the picture of the game being played, whatever choice button was pressed
// last: sizes 5 to 13 are reached from the menu and the keys without one.

#include <gtest/gtest.h>

#include <memory>

#include "hud/badge_choice.h"
#include "test_support.h"

namespace morvik {
namespace {

TEST(BadgeChoice, NamesTheSizeAndTypeOrTheTournament) {
    constexpr std::int32_t none = 0, level = Tournament::kSameLevel, difficulty = Tournament::kSameDifficulty;
    const struct {
        std::uint32_t size;
        std::int32_t type, tournament;
        const char* file;
    } cases[] = {
        // The size-3 choices keep the pictures of their buttons.
        {3, BASIC, none, "3b.png"},
        {3, HIDDEN, none, "3h.png"},
        {3, FIXED, none, "3f.png"},
        {3, ZEN, none, "3z.png"},
        {3, BASIC, level, "3T.png"},
        // The other sizes show their own numeral.
        {5, FIXED, none, "5f.png"},
        {7, HIDDEN, none, "7h.png"},
        {11, ZEN, none, "11z.png"},
        {13, BASIC, none, "13b.png"},
        {7, ZEN, level, "7T.png"},
        {13, HIDDEN, level, "13T.png"},
        // A series of one type over growing sizes shows the type, not the size of its level.
        {5, HIDDEN, difficulty, "hT.png"},
        {7, ZEN, difficulty, "zT.png"},
        {3, BASIC, difficulty, "bT.png"},
        // A saved game may hold a type value without a name: it plays by the BASIC rules.
        {5, 1, none, "5b.png"},
        {7, -4, difficulty, "bT.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(badgeFileName(c.size, c.type, c.tournament), c.file)
            << "size " << c.size << ", type " << c.type << ", tournament " << c.tournament;
    }
}

TEST(BadgeChoice, FallsBackToTheSizeThreePictureOfTheSameGame) {
    EXPECT_EQ(fallbackBadgeFileName(HIDDEN, 0), "3h.png");
    EXPECT_EQ(fallbackBadgeFileName(ZEN, Tournament::kSameLevel), "3T.png");
    EXPECT_EQ(fallbackBadgeFileName(FIXED, Tournament::kSameDifficulty), "fT.png");
}

TEST(BadgeChoice, OnlyARunningTournamentCounts) {
    test::GameFixture f;
    EXPECT_EQ(runningTournamentKind(f.game), 0);
    f.game.tournament = std::make_unique<SameLevelTournament>(5);
    EXPECT_EQ(runningTournamentKind(f.game), 0) << "a tournament object left behind by a type button";
    f.game.tournamentActive = true;
    EXPECT_EQ(runningTournamentKind(f.game), Tournament::kSameLevel);
    f.game.tournament = std::make_unique<SameDifficultyTournament>(ZEN);
    EXPECT_EQ(runningTournamentKind(f.game), Tournament::kSameDifficulty);
    f.game.tournament.reset();
    EXPECT_EQ(runningTournamentKind(f.game), 0) << "an active flag without a tournament";
}

TEST(BadgeChoice, ATournamentBadgeSaysTheLevelAndTheType) {
    test::GameFixture f;
    f.game.gameType = HIDDEN;
    EXPECT_EQ(tournamentBadgeCaption(f.game), "") << "no tournament";
    f.game.tournament = std::make_unique<SameLevelTournament>(5);
    EXPECT_EQ(tournamentBadgeCaption(f.game), "") << "a tournament that is not running";
    f.game.tournamentActive = true;
    // Each level of the series on one size, in the order it is played.
    const std::pair<GameType, const char*> levels[] = {
        {BASIC, "1/4 BASIC"}, {HIDDEN, "2/4 HIDDEN"}, {FIXED, "3/4 FIXED"}, {ZEN, "4/4 ZEN"}};
    for (std::uint32_t i = 0; i < 4; ++i) {
        f.game.tournament->currentLevel = i;
        f.game.gameType = f.game.tournament->currentType();
        EXPECT_EQ(f.game.gameType, levels[i].first);
        EXPECT_EQ(tournamentBadgeCaption(f.game), levels[i].second);
    }
    // One type on growing sizes: three levels.
    f.game.tournament = std::make_unique<SameDifficultyTournament>(ZEN);
    f.game.tournament->currentLevel = 1;
    f.game.gameType = ZEN;
    EXPECT_EQ(tournamentBadgeCaption(f.game), "2/3 ZEN");
    f.game.gameType = static_cast<GameType>(1);
    EXPECT_EQ(tournamentBadgeCaption(f.game), "2/3 BASIC") << "a type value without a name";
}

// Today's board is a BASIC board like any other to look at: the line over the badge says which
// it is, and gives way to a tournament's level.
TEST(BadgeChoice, TodaysBoardIsSaidOverTheBadge) {
    test::GameFixture f;
    const CalendarDate today = utcDateOf(f.clock.seconds);
    f.game.playGame(dailyGameDesc(5, today));
    EXPECT_EQ(badgeCaption(f.game), "TODAY");
    f.game.playGame(GameDesc{5, BASIC, dailyGameDesc(5, today).seed + 1});
    EXPECT_EQ(badgeCaption(f.game), "");
    f.game.playGame(dailyGameDesc(3, today));
    f.game.tournament = std::make_unique<SameLevelTournament>(3);
    f.game.tournamentActive = true;
    EXPECT_EQ(badgeCaption(f.game), "1/4 BASIC");
}

// Played through the rules: during play the badge names the level being played, on a won
// level's card the level just won (the win has already moved the series on), and on the last
// card the last level, not the first one the next click starts.
TEST(BadgeChoice, TheBadgeNamesTheLevelBeingPlayedAndOnItsCardTheLevelJustWon) {
    test::GameFixture f;
    GameState& g = f.game;
    g.startTournament();
    const char* playing[] = {"1/4 BASIC", "2/4 HIDDEN", "3/4 FIXED", "4/4 ZEN"};
    for (const char* caption : playing) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(tournamentBadgeCaption(g), caption) << "during play";
        g.currentBoard = g.targetBoard;
        g.movesCount = 4;
        g.evaluate(false);
        ASSERT_TRUE(g.wonFlag);
        EXPECT_EQ(tournamentBadgeCaption(g), caption) << "on the level's card";
        g.wonFlag = false;
        g.startNextGame();
    }
    EXPECT_EQ(tournamentBadgeCaption(g), "1/4 BASIC") << "the series played again";
}

} // namespace
} // namespace morvik
