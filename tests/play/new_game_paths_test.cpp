// A board is a function of its description: every way the game starts a game (the keys and the
// menu, a type change, the chooser, a tournament's level, restart, the next game, a saved game
// loaded back, morvik-solve) gives the board, the hidden cells and the ZEN relabelling that
// newGame(desc) gives for the same size, type and seed, whatever was played before.
#include <gtest/gtest.h>
#include "core/play_move.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/game_desc.h"
#include "core/game_state.h"
#include "core/new_game.h"
#include "support/fake_clock.h"
#include "support/recording_host.h"
#include "tools/solve/hint_player.h"

namespace morvik {
namespace {

constexpr std::uint32_t kSizes[] = {3, 5, 7, 11, 13};
constexpr GameType kTypes[] = {BASIC, FIXED, HIDDEN, ZEN};

int newGameCommand(std::uint32_t size) {
    switch (size) {
    case 3: return CMD_NEW_GAME_3;
    case 5: return CMD_NEW_GAME_5;
    case 7: return CMD_NEW_GAME_7;
    case 11: return CMD_NEW_GAME_11;
    default: return CMD_NEW_GAME_13;
    }
}

int typeCommand(std::int32_t type) {
    switch (type) {
    case FIXED: return CMD_TYPE_FIXED;
    case HIDDEN: return CMD_TYPE_HIDDEN;
    case ZEN: return CMD_TYPE_ZEN;
    default: return CMD_TYPE_BASIC;
    }
}

// Another size and another type than the ones asked for: what was played before.
std::uint32_t otherSize(std::uint32_t size) { return size == 5 ? 7 : 5; }
GameType otherType(std::int32_t type) { return type == HIDDEN ? ZEN : HIDDEN; }

// What a game started with: the same description must give the same of each.
struct Start {
    std::uint32_t size = 0;
    std::int32_t type = BASIC;
    Matrix goal, start, current;
    std::set<Cell> hidden;
    // The description the game says it was built from.
    std::optional<GameDesc> desc;
    bool sameBoardAs(const Start& o) const {
        return size == o.size && type == o.type && goal == o.goal && start == o.start && current == o.current &&
               hidden == o.hidden;
    }
};

Start startOf(const GameState& game) {
    return {game.boardSize, game.gameType, game.targetBoard, game.startBoard, game.currentBoard, game.hiddenCells,
            game.gameDesc};
}

// A plain game state on its own fake clock (its seconds are the seed of a game started from
// the clock) with a recording host, as each path starts from.
struct Table {
    test::FakeClock clock;
    test::RecordingHost host;
    GameState game{clock};
    Table() {
        game.host = &host;
        game.switches.music = false;
        game.fillScoreTables();
    }
    // A game the path does not ask for, with a move made, so that nothing carries over.
    void playSomethingElse(const GameDesc& desc) {
        game.newGame(GameDesc{otherSize(desc.size), otherType(desc.type), desc.seed + 7});
        game.moveMade = true;
    }
};

struct Path {
    const char* name;
    // Starts the game of `desc` on its path and returns how it started.
    std::function<Start(const GameDesc& desc)> run;
    // The description the game records: the one asked for (a loaded game's saved text carries
    // it), with the level on a tournament's path.
    enum class Records { TheDescription, ItsLevel } records = Records::TheDescription;
};

// The level of the every-type tournament that plays a type.
std::uint32_t levelOf(std::int32_t type) {
    const SameLevelTournament tour(3);
    for (std::uint32_t k = 0; k < tour.levels.size(); ++k)
        if (tour.levels[k].second == type) return k;
    return 0;
}

const Path kPaths[] = {
    {"newGame(desc)", [](const GameDesc& d) {
         Table t;
         t.game.newGame(d);
         return startOf(t.game);
     }},
    // Start-up, and every caller that asks for a size at the type being played.
    {"a size at the type in play", [](const GameDesc& d) {
         Table t;
         t.clock.seconds = d.seed;
         t.game.gameType = d.type;
         t.game.newGame(d.size);
         return startOf(t.game);
     }},
    // Ctrl+1 ... Ctrl+5 and the menu's new game: the type of the game being played is kept.
    {"the type, then a size key", [](const GameDesc& d) {
         Table t;
         t.playSomethingElse(d);
         t.game.chooseGameType(typeCommand(d.type));
         t.clock.seconds = d.seed;
         t.game.newGameCommand(newGameCommand(d.size));
         return startOf(t.game);
     }},
    // The menu's type after a size key: the type change builds the game anew.
    {"a size key, then the type", [](const GameDesc& d) {
         Table t;
         t.playSomethingElse(d);
         t.game.newGameCommand(newGameCommand(d.size));
         t.clock.seconds = d.seed;
         t.game.chooseGameType(typeCommand(d.type));
         return startOf(t.game);
     }},
    // The chooser's type button in a game of another type at the same size.
    {"the chooser", [](const GameDesc& d) {
         Table t;
         t.game.newGame(GameDesc{d.size, otherType(d.type), d.seed + 3});
         t.game.moveMade = true;
         t.clock.seconds = d.seed;
         t.game.chooseGameType(typeCommand(d.type));
         return startOf(t.game);
     }},
    // The chooser's tournament, at the level that plays the type, started as after a win.
    {"a tournament's level", [](const GameDesc& d) {
         Table t;
         t.playSomethingElse(d);
         t.game.newGameCommand(newGameCommand(d.size));
         t.game.startTournament();
         t.game.tournament->currentLevel = levelOf(d.type);
         t.game.wonFlag = true;
         t.clock.seconds = d.seed;
         t.game.startNextGame();
         return startOf(t.game);
     }, Path::Records::ItsLevel},
    {"restart", [](const GameDesc& d) {
         Table t;
         t.game.newGame(d);
         playMove(t.game, Move::row(0, 1));
         t.game.restart();
         return startOf(t.game);
     }},
    // The click after a win: the next game at the size and type being played.
    {"the next game", [](const GameDesc& d) {
         Table t;
         t.game.newGame(GameDesc{d.size, d.type, d.seed + 5});
         t.game.wonFlag = true;
         t.clock.seconds = d.seed;
         t.game.startNextGame();
         return startOf(t.game);
     }},
    {"a saved game loaded back", [](const GameDesc& d) {
         std::string text;
         {
             Table t;
             t.game.newGame(d);
             text = t.game.savedGameText();
         }
         Table t;
         t.playSomethingElse(d);
         EXPECT_TRUE(t.game.loadGameText(text));
         return startOf(t.game);
     }},
    {"morvik-solve", [](const GameDesc& d) {
         solve::HintPlayer player;
         player.newGame(d.size, d.type, d.seed);
         return startOf(player.game);
     }},
};

GameDesc descFor(std::uint32_t size, GameType type) {
    // One seed per size and type: no verdict rests on one lucky seed.
    return {size, type, test::kTestSeed + 10 * size + static_cast<std::uint32_t>(type)};
}

TEST(NewGamePaths, EveryPathGivesTheBoardOfTheDescription) {
    int cases = 0, differing = 0;
    for (const std::uint32_t size : kSizes)
        for (const GameType type : kTypes) {
            const GameDesc desc = descFor(size, type);
            Start expected;
            {
                Table t;
                t.game.newGame(desc);
                expected = startOf(t.game);
                ASSERT_EQ(t.game.gameDesc, desc) << describe(desc);
                EXPECT_EQ(expected.start, t.game.currentBoard);
            }
            for (const Path& path : kPaths) {
                SCOPED_TRACE(std::string(path.name) + " " + describe(desc));
                ++cases;
                const Start got = path.run(desc);
                std::optional<GameDesc> recorded = desc;
                if (path.records == Path::Records::ItsLevel) recorded->tournamentLevel = levelOf(desc.type);
                EXPECT_EQ(got.desc, recorded);
                if (got.sameBoardAs(expected)) continue;
                ++differing;
                EXPECT_EQ(got.size, expected.size);
                EXPECT_EQ(got.type, expected.type);
                EXPECT_EQ(got.goal, expected.goal);
                EXPECT_EQ(got.start, expected.start) << "the start board";
                EXPECT_EQ(got.current, expected.current) << "the board in play";
                EXPECT_EQ(got.hidden, expected.hidden) << "the hidden cells";
            }
        }
    EXPECT_EQ(differing, 0) << differing << " of " << cases << " (description, path) cases gave another board";
}

} // namespace
} // namespace morvik
