// Every way the board changes, against every rule a changed board obeys: the hint ends, a new
// size is laid out (and only then), the win flash starts afresh, the new board is evaluated at
// once, a view that belonged to the old board closes, and a game given up after moves counts
// as a loss (restart, undo and redo give nothing up).
#include <gtest/gtest.h>
#include "core/play_move.h"

#include <functional>
#include <string>

#include "test_support.h"

namespace morvik {
namespace {

struct Sender {
    const char* name;
    std::function<void(GameState&)> change;
    bool abandonsGame;
    bool changesSize;
};

class BoardChange : public ::testing::TestWithParam<Sender>, public test::GameFixture {
protected:
    void SetUp() override {
        game.playerName = "p";
        game.newGame(3);
        // A saved 5 x 5 game for the loads, then the 3 x 3 game played with one undo and one
        // redo step.
        GameState other{clock};
        other.boardSize = 5;
        other.newGame(5);
        store->writeString("p/OldGameData", other.savedGameText());
        // One move undone and one to undo: something on either side of the history.
        playMove(game, Move::row(0, 1));
        playMove(game, Move::row(1, 1));
        game.undo();
        ASSERT_TRUE(game.history.canUndo() && game.history.canRedo());
        // Everything the change must put right.
        game.moveMade = true;
        game.flashCount = 2;
        game.points = 999;
        game.panelMode = PANEL_HINT;
        host.hintsEnded = host.layoutRebuilds = 0;
    }
    long losses(const std::string& prefix) const { return store->readLong(prefix + "TotalLoses", 0); }
};

TEST_P(BoardChange, AppliesEveryRuleOnce) {
    const Sender& sender = GetParam();
    const std::string prefix = game.statisticsPrefix();
    const long lossesBefore = losses(prefix);

    sender.change(game);

    EXPECT_GE(host.hintsEnded, 1) << "the hint ends";
    EXPECT_EQ(host.layoutRebuilds, sender.changesSize ? 1 : 0) << "laid out again exactly when the size changed";
    EXPECT_EQ(game.flashCount, 0) << "the next win flashes from its start";
    EXPECT_EQ(game.panelMode, PANEL_GAME) << "the hint's view closes with the hint";
    const Evaluation fresh =
        evaluateBoard(game.currentBoard, game.targetBoard, game.colourGroups, game.colourTable, game.gameType);
    EXPECT_EQ(game.points, fresh.points) << "evaluated at once";
    EXPECT_EQ(game.groupComplete, fresh.groupComplete);
    EXPECT_EQ(game.unmatchedValues, fresh.unmatchedValues);
    EXPECT_EQ(losses(prefix), lossesBefore + (sender.abandonsGame ? 1 : 0)) << "a loss where one is due";
    if (sender.abandonsGame) {
        EXPECT_FALSE(game.moveMade);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EverySender, BoardChange,
    ::testing::Values(
        Sender{"NewGameSameSize", [](GameState& g) { g.newGameCommand(CMD_NEW_GAME_3); }, true, false},
        Sender{"NewGameOtherSize", [](GameState& g) { g.newGameCommand(CMD_NEW_GAME_7); }, true, true},
        Sender{"NextGame", [](GameState& g) { g.startNextGame(); }, true, false},
        Sender{"ChooserType", [](GameState& g) { g.chooseGameType(CMD_TYPE_FIXED); }, true, false},
        Sender{"ChooserTournament", [](GameState& g) { g.startTournament(); }, true, false},
        Sender{"Restart", [](GameState& g) { g.restart(); }, false, false},
        Sender{"LoadOtherSize", [](GameState& g) { g.loadGame(); }, true, true},
        Sender{"LoadMalformedFallsBackToNewGame",
               [](GameState& g) {
                   g.config->writeString("p/OldGameData", "garbage");
                   g.loadGame();
               },
               true, false},
        Sender{"Undo", [](GameState& g) { g.undo(); }, false, false},
        Sender{"Redo", [](GameState& g) { g.redo(); }, false, false}),
    [](const ::testing::TestParamInfo<Sender>& info) { return std::string(info.param.name); });

class BoardChangeCases : public ::testing::Test, public test::GameFixture {};

TEST_F(BoardChangeCases, TheChooserKeepsTheSizeBeingPlayedAndLeavesTheTournament) {
    game.newGameCommand(CMD_NEW_GAME_5);
    game.chooseGameType(CMD_TYPE_FIXED);
    EXPECT_EQ(game.boardSize, 5u);
    EXPECT_EQ(game.gameType, FIXED);
    game.startTournament();
    EXPECT_TRUE(game.tournamentActive);
    EXPECT_EQ(game.boardSize, 5u) << "every type at the size being played";
    EXPECT_EQ(game.gameName(), "TOURNAMENT/MV5/");
    game.chooseGameType(CMD_TYPE_ZEN);
    EXPECT_FALSE(game.tournamentActive);
    EXPECT_EQ(game.boardSize, 5u);
    EXPECT_EQ(game.gameName(), "MV5/ZEN/");
}

TEST_F(BoardChangeCases, ALoadedGameAbandonedAfterAMoveCountsAsALoss) {
    game.playerName = "p";
    game.newGame(3);
    game.saveGame();
    game.loadGame();
    EXPECT_FALSE(game.moveMade) << "loading gives up nothing";
    game.moveMade = true;  // a move in the loaded game
    game.loadGame();       // Load again: the game played since is given up
    EXPECT_EQ(store->readLong("p/MV3/BASIC/TotalLoses", 0), 1);
    game.moveMade = true;
    game.newGameCommand(CMD_NEW_GAME_3);
    EXPECT_EQ(store->readLong("p/MV3/BASIC/TotalLoses", 0), 2);
}

// A game left with moves and brought back by Last game is the game being played: giving it up
// (a new size, a new game, another type, loading again) counts the loss a fresh game with moves
// counts, and undoing back to where it came back does not make it free. One left without moves,
// or left won, gives nothing up.
TEST_F(BoardChangeCases, ARestoredGameWithMovesCountsAsAGameBeingPlayed) {
    struct Case {
        const char* name;
        std::uint32_t savedMoves;
        bool savedWon;
        std::function<void(GameState&)> giveUp;
        long losses;
    };
    const Case cases[] = {
        {"other size", 4, false, [](GameState& g) { g.newGameCommand(CMD_NEW_GAME_5); }, 1},
        {"same size", 4, false, [](GameState& g) { g.newGameCommand(CMD_NEW_GAME_3); }, 1},
        {"other type", 4, false, [](GameState& g) { g.chooseGameType(CMD_TYPE_ZEN); }, 1},
        {"load again", 4, false, [](GameState& g) { g.loadGame(); }, 1},
        {"a move and its undo", 4, false,
         [](GameState& g) {
             playMove(g, Move::row(0, 1));
             g.undo();
             g.newGameCommand(CMD_NEW_GAME_5);
         },
         1},
        {"left without moves", 0, false, [](GameState& g) { g.newGameCommand(CMD_NEW_GAME_5); }, 0},
        {"left won", 4, true, [](GameState& g) { g.newGameCommand(CMD_NEW_GAME_5); }, 0},
    };
    game.playerName = std::string("p");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->writeLong("p/MV3/BASIC/TotalLoses", 0);
        GameState left{clock};
        left.config = store.get();
        left.playerName = game.playerName;
        left.newGame(3);
        left.movesCount = c.savedMoves;
        if (c.savedWon) left.currentBoard = left.targetBoard;
        store->writeString("p/OldGameData", left.savedGameText());

        game.newGame(3);
        game.moveMade = false;
        game.loadGame();
        ASSERT_EQ(game.movesCount, c.savedMoves);
        c.giveUp(game);
        EXPECT_EQ(store->readLong("p/MV3/BASIC/TotalLoses", 0), c.losses);
    }
}

TEST_F(BoardChangeCases, ZenListsOnlyTheColoursNotYetOnTheirLines) {
    game.gameType = ZEN;
    game.newGame(3);
    game.currentBoard = game.targetBoard;  // every colour on its own line
    game.evaluate(true);
    EXPECT_TRUE(game.solved);
    EXPECT_TRUE(game.unmatchedValues.empty()) << "nothing left to do";
    // Two lines' colours exchanged: exactly those two are still to do.
    for (auto& row : game.currentBoard.rows)
        for (int& v : row) v = v == 1 ? 2 : v == 2 ? 1 : v;
    game.evaluate(true);
    EXPECT_EQ(game.unmatchedValues, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace morvik
