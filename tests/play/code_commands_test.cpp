// morvik-solve's code, board and daily: the real tool in processes of its own.
#include <gtest/gtest.h>

#include "core/game_code.h"
#include "core/saved_game.h"
#include "process_runner.h"
#include "support/fresh_game_checks.h"
#include "support/temp_dir.h"

namespace morvik {
namespace {

using namespace test;

struct ToolRun {
    int status = -1;
    std::string out, err;
};

ToolRun solve(const std::vector<std::string>& args) {
    TempDir folder;
    std::vector<std::string> all{MORVIK_SOLVE_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    Process tool(all, {}, folder.path(), "solve");
    const std::optional<int> status = tool.wait();
    return {status.value_or(-1), tool.output(), tool.errors()};
}

TEST(SolveCodes, CodeOfEveryTypeReadsBackAsItsGame) {
    struct Case {
        std::string size, type, seed;
        GameDesc desc;
    };
    for (const Case& c : {Case{"3", "basic", "0", {3, BASIC, 0}}, Case{"7", "hidden", "1700000074", {7, HIDDEN, 1'700'000'074}},
                          Case{"13", "fixed", "4294967295", {13, FIXED, 4'294'967'295u}}, Case{"5", "zen", "42", {5, ZEN, 42}}}) {
        const ToolRun run = solve({"code", c.size, c.type, c.seed});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, gameCode(c.desc) + "\n");
        EXPECT_EQ(parseGameCode(run.out), c.desc);
    }
    EXPECT_EQ(solve({"code", "7", "hidden", "1700000074"}).out, "9VW-EZ9-NJQ\n");
}

TEST(SolveCodes, BoardIsTheSavedGameOfTheCodesStart) {
    for (const GameDesc& desc : {GameDesc(7, HIDDEN, 1'700'000'074), GameDesc(5, ZEN, 42), GameDesc(3, FIXED, 9, 2u)}) {
        const std::string code = gameCode(desc);
        // As a player would type it.
        const ToolRun run = solve({"board", " " + code + " "});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        SavedGame saved;
        ASSERT_TRUE(parseSavedGame(run.out, saved)) << run.out;
        test::expectFreshStartOf(saved, desc);
        EXPECT_EQ(saved.seconds, 0u);
        // A tournament level's code plays its board as a single game.
        EXPECT_FALSE(saved.tournamentActive);
    }
}

TEST(SolveCodes, DailyIsTheDaysCode) {
    const ToolRun run = solve({"daily", "5", "2027-01-02"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "5AK-Z6D-2QC\n");
    EXPECT_NE(solve({"daily", "5", "2027-01-03"}).out, run.out);
    EXPECT_NE(solve({"daily", "7", "2027-01-02"}).out, run.out);
}

TEST(SolveCodes, WhatNamesNoGameEndsWithStatusTwoAndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    for (const Case& c : {Case{{"board", "9VW-EZ9-NJR"}, "'9VW-EZ9-NJR' is not a game code"},
                          Case{{"board", ""}, "'' is not a game code"},
                          Case{{"board"}, "board takes one CODE"},
                          Case{{"board", "9VW-EZ9-NJQ", "x"}, "board takes one CODE"},
                          Case{{"code", "4", "basic", "1"}, "SIZE must be"},
                          Case{{"code", "5", "BASIC", "1"}, "TYPE must be"},
                          Case{{"code", "5", "basic", "-1"}, "SEED must be"},
                          Case{{"code", "5", "basic", "4294967296"}, "SEED must be"},
                          Case{{"code", "5", "basic"}, "code takes SIZE TYPE SEED"},
                          Case{{"daily", "5", "2027-02-29"}, "'2027-02-29' is not a day"},
                          Case{{"daily", "5", "2027-1-2"}, "'2027-1-2' is not a day"},
                          Case{{"daily", "12", "2027-01-02"}, "SIZE must be"},
                          Case{{"daily", "5"}, "daily takes SIZE YYYY-MM-DD"}}) {
        const ToolRun run = solve(c.args);
        EXPECT_EQ(run.status, 2) << c.said;
        EXPECT_EQ(run.out, "") << c.said;
        EXPECT_NE(run.err.find("morvik-solve: " + c.said), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace morvik
