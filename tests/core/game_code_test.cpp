#include <cctype>
#include <cstdint>
#include <set>
#include <vector>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/game_code.h"
#include "core/new_game.h"
#include "test_support.h"

namespace morvik {
namespace {

const std::string kSymbols = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// Every description a code can hold, at seeds from the ends of the range and one the clock
// gives.
std::vector<GameDesc> everyKindOfDescription() {
    std::vector<GameDesc> all;
    for (std::uint32_t size : kBoardSizes)
        for (std::int32_t type : {BASIC, FIXED, HIDDEN, ZEN})
            for (std::optional<std::uint32_t> level : {std::optional<std::uint32_t>{}, std::optional<std::uint32_t>{0u},
                                                        std::optional<std::uint32_t>{1u}, std::optional<std::uint32_t>{2u},
                                                        std::optional<std::uint32_t>{3u}})
                for (std::uint32_t seed : {0u, 1u, 1'700'000'074u, std::numeric_limits<std::uint32_t>::max()})
                    all.emplace_back(size, type, seed, level);
    return all;
}

std::string symbolsOf(const std::string& code) {
    std::string plain;
    for (char c : code)
        if (c != '-') plain += c;
    return plain;
}

// A code's text from nine symbols (no check of its own), grouped as the game writes it.
std::string grouped(const std::string& plain) { return plain.substr(0, 3) + "-" + plain.substr(3, 3) + "-" + plain.substr(6); }

TEST(GameCode, EveryDescriptionRoundTripsInNineSymbolsOfTheSet) {
    std::set<std::string> seen;
    for (const GameDesc& desc : everyKindOfDescription()) {
        const std::string code = gameCode(desc);
        ASSERT_EQ(code.size(), 11u) << describe(desc);
        EXPECT_EQ(code[3], '-');
        EXPECT_EQ(code[7], '-');
        for (char c : symbolsOf(code)) EXPECT_NE(kSymbols.find(c), std::string::npos) << code;
        const std::optional<GameDesc> back = parseGameCode(code);
        ASSERT_TRUE(back) << code << " of " << describe(desc);
        EXPECT_EQ(*back, desc) << code;
        EXPECT_TRUE(seen.insert(code).second) << "two descriptions share " << code;
    }
}

TEST(GameCode, KeepsItsFormAcrossVersions) {
    // Codes are shared and written down: these must name these boards in every later version.
    EXPECT_EQ(gameCode({3, BASIC, 0}), "222-222-222");
    EXPECT_EQ(parseGameCode("222-222-222"), GameDesc(3, BASIC, 0));
    const GameDesc reported{7, HIDDEN, 1'700'000'074};
    const std::string code = gameCode(reported);
    EXPECT_EQ(code, "9VW-EZ9-NJQ");
    EXPECT_EQ(parseGameCode("9VW-EZ9-NJQ"), reported);
}

TEST(GameCode, IgnoresCaseBlanksAndHyphens) {
    const GameDesc desc{11, ZEN, 123456789, 2u};
    const std::string code = gameCode(desc);
    const std::string plain = symbolsOf(code);
    std::string lower;
    for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& typed : {plain, lower, "  " + code + "\n", plain.substr(0, 3) + " " + plain.substr(3, 3) + " " + plain.substr(6),
                                     "\t" + lower + " "})
        EXPECT_EQ(parseGameCode(typed), desc) << "'" << typed << "'";
}

TEST(GameCode, OneWrongSymbolOrTwoSwappedIsNotACode) {
    for (const GameDesc& desc : {GameDesc(3, BASIC, 0), GameDesc(13, FIXED, 4'000'000'000u, 3u), GameDesc(5, ZEN, 77)}) {
        const std::string plain = symbolsOf(gameCode(desc));
        for (std::size_t at = 0; at < plain.size(); ++at) {
            for (char other : kSymbols) {
                if (other == plain[at]) continue;
                std::string typed = plain;
                typed[at] = other;
                EXPECT_FALSE(parseGameCode(typed)) << typed << " from " << plain;
            }
            if (at + 1 < plain.size() && plain[at] != plain[at + 1]) {
                std::string swapped = plain;
                std::swap(swapped[at], swapped[at + 1]);
                EXPECT_FALSE(parseGameCode(swapped)) << swapped << " from " << plain;
            }
        }
    }
}

TEST(GameCode, WhatIsNotACode) {
    const std::string good = symbolsOf(gameCode({5, BASIC, 42}));
    // A payload past every kind of game, with a right check symbol: the room kept for later.
    std::string beyond = "ZZZZZZZZ";
    int sum = 0;
    for (std::size_t i = 0; i < beyond.size(); ++i) sum += static_cast<int>(i + 1) * static_cast<int>(kSymbols.find(beyond[i]));
    beyond += kSymbols[sum % 31];
    for (const std::string& text : {std::string(), std::string("   "), std::string("---"), good.substr(0, 8), good + "2",
                                    "0" + good.substr(1), "O" + good.substr(1), "1" + good.substr(1), "I" + good.substr(1),
                                    "L" + good.substr(1), good.substr(0, 4) + "_" + good.substr(5), grouped(beyond),
                                    good + std::string(1, '\0'), std::string("MV5/BASIC/"), std::string(100000, '2')})
        EXPECT_FALSE(parseGameCode(text)) << "'" << text << "'";
}

TEST(GameCode, NoCodeForADescriptionTheGameDoesNotOffer) {
    EXPECT_EQ(gameCode({4, BASIC, 1}), "");
    EXPECT_EQ(gameCode({0, BASIC, 1}), "");
    EXPECT_EQ(gameCode({5, 1, 1}), "");
    EXPECT_EQ(gameCode({5, BASIC, 1, 4u}), "");
}

class PlayGame : public ::testing::Test, public test::GameFixture {};

TEST_F(PlayGame, PutsTheCodesBoardInPlayOutsideAnyTournament) {
    game.startTournament();
    ASSERT_TRUE(game.tournamentActive);
    const GameDesc desc{7, HIDDEN, 99, 2u};
    const std::optional<GameDesc> typed = parseGameCode(gameCode(desc));
    ASSERT_TRUE(typed);
    game.playGame(*typed);
    const GameStart start = newGame(desc);
    EXPECT_FALSE(game.tournamentActive);
    EXPECT_EQ(game.boardSize, 7u);
    EXPECT_EQ(game.gameType, HIDDEN);
    EXPECT_EQ(game.startBoard, start.start);
    EXPECT_EQ(game.currentBoard, start.start);
    EXPECT_EQ(game.hiddenCells, start.hidden);
    // The game in play is the single game the code's board makes: its own code is that board's.
    ASSERT_TRUE(game.gameDesc);
    EXPECT_EQ(*game.gameDesc, GameDesc(7, HIDDEN, 99));
    EXPECT_EQ(parseGameCode(gameCode(*game.gameDesc))->seed, 99u);
}

TEST_F(PlayGame, AGameWithMovesGivenUpForACodeCountsAsALoss) {
    game.playerName = "p";
    game.newGame(3);
    game.playGame({5, BASIC, 7});
    EXPECT_EQ(store->readLong("p/MV3/BASIC/TotalLoses", 0), 0) << "no move, no loss";
    game.moveMade = true;
    game.playGame({5, BASIC, 8});
    EXPECT_EQ(store->readLong("p/MV5/BASIC/TotalLoses", 0), 1);
    EXPECT_FALSE(game.moveMade);
}

} // namespace
} // namespace morvik
