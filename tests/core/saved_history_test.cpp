// The undo history and the description travel with the saved game: Last game and Load bring
// back what could be undone and redone; texts written before they were kept load as before; a
// history that cannot be read or does not lead to the saved board is left out, never the game.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/play_move.h"
#include "core/saved_game.h"
#include "test_support.h"

namespace morvik {
namespace {

class SavedHistory : public ::testing::Test, public test::GameFixture {
protected:
    SavedHistory() { game.playerName = "ANNA"; }

    // A 5 × 5 HIDDEN game with every kind of move made, the last two undone.
    void playSomeMoves() {
        game.newGame(GameDesc{5, HIDDEN, 1700000074});
        int zr = 0, zc = 0;
        game.currentBoard.findZero(zr, zc);
        for (const Move& m : {Move::row((zr + 1) % 5, 2), Move::column((zc + 2) % 5, -1), Move::board(1, -1),
                              Move::swap(), Move::path(1, 2, true), Move::row((zr + 3) % 5, 1)})
            ASSERT_TRUE(playMove(game, m).boardChanged) << moveText(m);
        game.undo();
        game.undo();
        ASSERT_FALSE(game.solved);
    }
};

TEST_F(SavedHistory, LastGameAndLoadBringBackUndoAndRedo) {
    const struct {
        const char* name;
        std::function<void(GameState&)> save, bringBack;
    } cases[] = {
        {"the last game, continued", [](GameState& g) { g.saveGame(); }, [](GameState& g) { g.continueLastGame(); }},
        {"the own save, loaded", [](GameState& g) { g.saveOwnGame(); }, [](GameState& g) { g.loadGame(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        playSomeMoves();
        const MoveHistory kept = game.history;
        const Matrix board = game.currentBoard;
        const GameDesc desc = *game.gameDesc;
        c.save(game);
        // The next start of the program reads the file afresh; a game in between is replaced.
        reopenStore();
        game.config = store.get();
        game.newGame(GameDesc{3, BASIC, 5});
        c.bringBack(game);
        EXPECT_EQ(game.currentBoard, board);
        ASSERT_TRUE(game.gameDesc);
        EXPECT_EQ(*game.gameDesc, desc);
        EXPECT_EQ(game.history.undoEntries(), kept.undoEntries());
        EXPECT_EQ(game.history.redoEntries(), kept.redoEntries());
        // Undo walks back to the board the first move started from, redo forward again.
        const Matrix first = kept.undoEntries().front().before;
        while (game.history.canUndo()) game.undo();
        EXPECT_EQ(game.currentBoard, first);
        while (game.history.canRedo()) game.redo();
        EXPECT_EQ(game.currentBoard, kept.redoEntries().front().after);
    }
}

TEST_F(SavedHistory, ALongGameKeepsItsLatestMoves) {
    game.newGame(GameDesc{5, BASIC, 9});
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    const int row = (zr + 1) % 5;
    for (std::size_t k = 0; k < kSavedMovesLimit + 5; ++k) playMove(game, Move::row(row, k % 2 ? -1 : 1));
    const MoveHistory kept = game.history;
    ASSERT_EQ(kept.undoEntries().size(), kSavedMovesLimit + 5);
    ASSERT_TRUE(game.loadGameText(game.savedGameText()));
    ASSERT_EQ(game.history.undoEntries().size(), kSavedMovesLimit);
    EXPECT_EQ(game.history.undoEntries().front(), kept.undoEntries()[5]);
    EXPECT_EQ(game.history.undoEntries().back(), kept.undoEntries().back());
}

// The text of a 3 × 3 BASIC game as every earlier version wrote it: no description, no moves.
constexpr const char* kTextWithoutMoves =
    "3\n3\n3 1 2 \n4 0 4 \n2 1 3 \n\n3\n0 2 1 \n4 2 3 \n4 3 1 \n\n3\n0 2 1 \n4 2 3 \n3 1 4 \n\n42\n7\n0\n0\n";

TEST_F(SavedHistory, ATextWithoutMovesLoadsAsItAlwaysDid) {
    ASSERT_TRUE(game.loadGameText(kTextWithoutMoves));
    EXPECT_EQ(game.boardSize, 3u);
    EXPECT_EQ(game.secondsCount, 42u);
    EXPECT_EQ(game.movesCount, 7u);
    EXPECT_EQ(game.currentBoard, test::boardFromRows(3, {0, 2, 1, 4, 2, 3, 4, 3, 1}));
    EXPECT_FALSE(game.gameDesc);
    EXPECT_FALSE(game.history.canUndo() || game.history.canRedo());
    // Written again, it is the same text: nothing is added to a game that has nothing to add.
    EXPECT_EQ(game.savedGameText(), kTextWithoutMoves);
}

TEST_F(SavedHistory, AHistoryThatCannotBeUsedIsLeftOutAndTheGameStillLoads) {
    playSomeMoves();
    const std::string good = game.savedGameText();
    const Matrix board = game.currentBoard;
    const std::size_t at = good.find("history\n");
    ASSERT_NE(at, std::string::npos);
    const std::string head = good.substr(0, at);
    std::ostringstream baseText;
    const Matrix& base = game.history.undoEntries().front().before;
    baseText << "history\n" << base.size() << '\n';
    base.write(baseText);
    const std::string history = baseText.str();
    const struct {
        const char* name;
        std::string text;
        bool keepsDesc;
    } cases[] = {
        {"a move that is no move", head + history + "2 r1+1 q9\n0\n", true},
        {"moves that lead elsewhere", head + history + "1 r0+1\n0\n", true},
        {"cut short", good.substr(0, good.size() - 4), true},
        {"a base board of another size", head + "history\n3\n1 2 3 \n4 0 4 \n3 2 1 \n0\n0\n", true},
        {"a count beyond the text", head + history + "999999999 s\n0\n", true},
        {"a description of another size", head.substr(0, head.find("desc ")) + "desc 7 3 1 -\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.newGame(GameDesc{3, BASIC, 5});
        ASSERT_TRUE(game.loadGameText(c.text)) << c.text;
        EXPECT_EQ(game.currentBoard, board);
        EXPECT_FALSE(game.history.canUndo() || game.history.canRedo());
        EXPECT_EQ(game.gameDesc.has_value(), c.keepsDesc);
    }
}

} // namespace
} // namespace morvik
