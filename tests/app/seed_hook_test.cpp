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
    ~SeedHookEnvironment() override {
        unsetenv("MORVIK_SEED");
        setClock(nullptr);
    }
    static Matrix newBoard() {
        GameState game;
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
    installSeedFromEnvironment();
    for (const std::int32_t type : {HIDDEN, ZEN}) {
        SCOPED_TRACE(gameTypeName(type));
        // One start plays the type from the start; another plays a game first and picks the
        // type on the chooser.
        GameState first;
        first.gameType = type;
        first.newGame(5);
        GameState second;
        second.newGame(7);
        second.newGameCommand(CMD_NEW_GAME_5);
        second.chooseGameType(type == HIDDEN ? CMD_TYPE_HIDDEN : CMD_TYPE_ZEN);
        EXPECT_EQ((Shown{second.currentBoard, second.hiddenCells}), (Shown{first.currentBoard, first.hiddenCells}));
        EXPECT_EQ(first.hiddenCells.size(), type == HIDDEN ? 4u : 0u);
    }
}

TEST_F(SeedHookEnvironment, ASeedMakesEveryNewGameDrawTheSameBoard) {
    setenv("MORVIK_SEED", "12345", 1);
    installSeedFromEnvironment();
    EXPECT_EQ(clock().nowSeconds(), 12345);
    const Matrix first = newBoard();
    EXPECT_EQ(newBoard(), first);
    // Another seed, another board; its milliseconds still run.
    setenv("MORVIK_SEED", "54321", 1);
    installSeedFromEnvironment();
    EXPECT_EQ(clock().nowSeconds(), 54321);
    EXPECT_FALSE(newBoard() == first);
    EXPECT_GT(clock().nowMs(), 0);
}

TEST_F(SeedHookEnvironment, NoSeedOrABadOneLeavesTheSystemClock) {
    for (const char* value : {static_cast<const char*>(nullptr), "", "soon", "-3"}) {
        if (value) setenv("MORVIK_SEED", value, 1);
        else unsetenv("MORVIK_SEED");
        installSeedFromEnvironment();
        EXPECT_NEAR(double(clock().nowSeconds()), double(std::time(nullptr)), 2.0) << (value ? value : "unset");
    }
}

} // namespace
} // namespace morvik
