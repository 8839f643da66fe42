// The one function a player's move takes: what it reports and what it leaves behind (the undo
// entry, the count, the sounds) for moves that finish a line, win, change nothing or do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/play_move.h"
#include "test_support.h"

namespace morvik {
namespace {

class PlayMove : public ::testing::Test, public test::GameFixture {
protected:
    // A 5 × 5 BASIC game whose board is the goal with the given moves made on it.
    void startFrom(const std::vector<Move>& scramble) {
        game.wonFlag = false;  // a case before may have won
        game.newGame(GameDesc{5, BASIC, 7});
        Matrix board = game.targetBoard;
        for (const Move& m : scramble) ASSERT_TRUE(applyMoveTo(board, m, game.colourGroups));
        game.currentBoard = board;
        game.evaluate(true);
        host.sounds.clear();
    }
    // Two slides from the goal such that undoing the second finishes lines but does not win:
    // looked for among the one-place slides, the same every run (the goal is fixed).
    std::vector<Move> lineFinishingScramble() {
        game.newGame(GameDesc{5, BASIC, 7});
        const auto complete = [&](const Matrix& b) {
            const Evaluation e = evaluateBoard(b, game.targetBoard, game.colourGroups, game.colourTable, BASIC);
            return std::make_pair(std::count(e.groupComplete.begin(), e.groupComplete.end(), true), e.solved);
        };
        std::vector<Move> slides;
        for (int k = 0; k < 5; ++k) {
            slides.push_back(Move::row(k, 1));
            slides.push_back(Move::column(k, 1));
        }
        for (const Move& first : slides)
            for (const Move& second : slides) {
                Matrix one = game.targetBoard, two;
                applyMoveTo(one, first, game.colourGroups);
                two = one;
                applyMoveTo(two, second, game.colourGroups);
                const auto [linesOne, wonOne] = complete(one);
                if (!wonOne && linesOne > complete(two).first) return {first, second};
            }
        ADD_FAILURE() << "no such scramble";
        return {};
    }
    static Move undoing(const Move& m) {
        return m.kind == MoveKind::Row ? Move::row(m.line, -m.cells) : Move::column(m.line, -m.cells);
    }
    int freeRow() const {
        int r = 0, c = 0;
        game.targetBoard.findZero(r, c);
        return r;
    }
};

TEST_F(PlayMove, ReportsWhatTheMoveDid) {
    const std::vector<Move> scramble = lineFinishingScramble();
    ASSERT_EQ(scramble.size(), 2u);
    struct Case {
        const char* name;
        std::function<std::vector<Move>(int freeRow)> scramble;
        std::function<Move(int freeRow)> move;
        bool changed, counted, lines, won;
        int undoEntries;  // after the move (a win clears the history)
    };
    const std::vector<Case> cases = {
        {"a slide that finishes lines without winning", [&](int) { return scramble; },
         [&](int) { return undoing(scramble.back()); }, true, true, true, false, 1},
        {"the slide that wins", [](int z) { return std::vector<Move>{Move::row((z + 1) % 5, 2)}; },
         [](int z) { return Move::row((z + 1) % 5, -2); }, true, true, true, true, 0},
        {"a slide all the way round", [](int z) { return std::vector<Move>{Move::row((z + 1) % 5, 2)}; },
         [](int z) { return Move::row((z + 3) % 5, 5); }, false, false, false, false, 0},
        {"a row outside the board", [](int z) { return std::vector<Move>{Move::row((z + 1) % 5, 2)}; },
         [](int) { return Move::row(5, 1); }, false, false, false, false, 0},
        {"the whole board turned", [](int z) { return std::vector<Move>{Move::row((z + 1) % 5, 2)}; },
         [](int) { return Move::board(1, 1); }, true, false, false, false, 1},
        {"the swap", [](int z) { return std::vector<Move>{Move::row((z + 1) % 5, 2)}; },
         [](int) { return Move::swap(); }, true, false, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFrom(c.scramble(freeRow()));
        const Matrix before = game.currentBoard;
        const std::uint32_t moves = game.movesCount;
        int hintTold = 0;
        const MoveEffects fx = playMove(game, c.move(freeRow()), [&] { ++hintTold; });
        EXPECT_EQ(fx.applied, std::string(c.name) != "a row outside the board");
        EXPECT_EQ(fx.boardChanged, c.changed);
        EXPECT_EQ(!(game.currentBoard == before), c.changed);
        EXPECT_EQ(fx.counted, c.counted);
        EXPECT_EQ(game.movesCount, moves + (c.counted ? 1 : 0));
        EXPECT_EQ(host.count(SoundId::Move), c.counted ? 1 : 0);
        EXPECT_EQ(fx.linesCompleted > 0, c.lines);
        EXPECT_EQ(host.count(SoundId::Line), c.lines ? 1 : 0);
        EXPECT_EQ(fx.won, c.won);
        EXPECT_EQ(game.wonFlag, c.won);
        EXPECT_EQ(host.count(SoundId::Win), c.won ? 1 : 0);
        EXPECT_EQ(game.history.undoEntries().size(), static_cast<std::size_t>(c.undoEntries));
        // The hint hears of every committed move but the whole board's turn.
        EXPECT_EQ(fx.hintFollowed, c.changed && (c.counted || !c.won) && c.name != std::string("the whole board turned"));
        EXPECT_EQ(hintTold, fx.hintFollowed ? 1 : 0);
    }
}

TEST_F(PlayMove, TheLinesCountedAreTheLinesNewlyComplete) {
    const std::vector<Move> scramble = lineFinishingScramble();
    ASSERT_EQ(scramble.size(), 2u);
    startFrom(scramble);
    const auto complete = [&] { return std::count(game.groupComplete.begin(), game.groupComplete.end(), true); };
    const auto before = complete();
    const MoveEffects fx = playMove(game, undoing(scramble.back()));
    EXPECT_GT(fx.linesCompleted, 0);
    EXPECT_EQ(fx.linesCompleted, complete() - before);
}

TEST_F(PlayMove, UndoAndRedoWalkTheCommittedMovesOnly) {
    startFrom({Move::row((freeRow() + 1) % 5, 2)});
    const Matrix start = game.currentBoard;
    playMove(game, Move::column(0, 1));
    const Matrix one = game.currentBoard;
    playMove(game, Move::row(0, 5));  // changes nothing: no entry
    playMove(game, Move::column(1, 2));
    ASSERT_EQ(game.history.undoEntries().size(), 2u);
    game.undo();
    EXPECT_EQ(game.currentBoard, one);
    game.undo();
    EXPECT_EQ(game.currentBoard, start);
    EXPECT_FALSE(game.history.canUndo());
    game.redo();
    EXPECT_EQ(game.currentBoard, one);
    // A new move drops what could have been redone.
    playMove(game, Move::row(2, 1));
    EXPECT_FALSE(game.history.canRedo());
}

} // namespace
} // namespace morvik
