// MORVIK_SEED: what counts as a seed, and that a seeded run draws the same board every time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>

#include "app/seed_hook.h"
#include "core/clock.h"
#include "core/game_state.h"

namespace morvik {
namespace {

TEST(SeedHook, OnlyAWholeNumberThatFitsIsASeed) {
    struct Case {
        const char* text;
        std::optional<std::uint32_t> seed;
    };
    const Case cases[] = {
        {"0", 0u},           {"42", 42u},     {"1700000000", 1700000000u}, {"4294967295", 4294967295u},
        {"4294967296", {}},  {"99999999999999999999999", {}},             {"", {}},
        {"-1", {}},          {"+7", {}},      {" 7", {}},                  {"7 ", {}},
        {"12abc", {}},       {"0x10", {}},    {"1.5", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseSeed(c.text), c.seed) << '"' << c.text << '"';
    EXPECT_EQ(parseSeed(nullptr), std::nullopt);
}

class SeedHookEnvironment : public ::testing::Test {
protected:
    ~SeedHookEnvironment() override { unsetenv("MORVIK_SEED"); }
    static Matrix newBoard(const Clock& clock) {
        GameState game{clock};
        game.newGame(5);
        return game.currentBoard;
    }
};

// What a seeded start shows of a game: its board and, in HIDDEN, its covered cells.
struct Shown {
    Matrix board;
    std::set<Cell> hidden;
    bool operator==(const Shown&) const = default;
};

TEST_F(SeedHookEnvironment, ASeedGivesTheSameHiddenAndZenGameOnEveryStart) {
    setenv("MORVIK_SEED", "12345", 1);
    const std::unique_ptr<Clock> seeded = clockFromEnvironment();
    ASSERT_TRUE(seeded);
    for (const std::int32_t type : {HIDDEN, ZEN}) {
        SCOPED_TRACE(gameTypeName(type));
        // One start plays the type from the start; another plays a game first and picks the
        // type on the chooser.
        GameState first{*seeded};
        first.gameType = type;
        first.newGame(5);
        GameState second{*seeded};
        second.newGame(7);
        second.newGameCommand(CMD_NEW_GAME_5);
        second.chooseGameType(type == HIDDEN ? CMD_TYPE_HIDDEN : CMD_TYPE_ZEN);
        EXPECT_EQ((Shown{second.currentBoard, second.hiddenCells}), (Shown{first.currentBoard, first.hiddenCells}));
        EXPECT_EQ(first.hiddenCells.size(), type == HIDDEN ? 4u : 0u);
    }
}

TEST_F(SeedHookEnvironment, ASeedMakesEveryNewGameDrawTheSameBoard) {
    setenv("MORVIK_SEED", "12345", 1);
    const std::unique_ptr<Clock> seeded = clockFromEnvironment();
    ASSERT_TRUE(seeded);
    EXPECT_EQ(seeded->nowSeconds(), 12345);
    const Matrix first = newBoard(*seeded);
    EXPECT_EQ(newBoard(*seeded), first);
    // Another seed, another board; its milliseconds still run.
    setenv("MORVIK_SEED", "54321", 1);
    const std::unique_ptr<Clock> other = clockFromEnvironment();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->nowSeconds(), 54321);
    EXPECT_FALSE(newBoard(*other) == first);
    EXPECT_GT(other->nowMs(), 0);
    // Each game reads its own clock: the first seed still gives the first board.
    EXPECT_EQ(newBoard(*seeded), first);
}

TEST_F(SeedHookEnvironment, NoSeedOrABadOneLeavesTheSystemClock) {
    for (const char* value : {static_cast<const char*>(nullptr), "", "soon", "-3"}) {
        if (value) setenv("MORVIK_SEED", value, 1);
        else unsetenv("MORVIK_SEED");
        EXPECT_EQ(clockFromEnvironment(), nullptr) << (value ? value : "unset");
    }
    // A game handed no clock reads the system's.
    EXPECT_NEAR(double(GameState{}.clock().nowSeconds()), double(std::time(nullptr)), 2.0);
}

} // namespace
} // namespace morvik
