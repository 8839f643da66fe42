// Replays: a whole won game written and read back, the reader's refusals, what replayOfGame
// gives for games it cannot replay, and the player's pace, pause and steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_code.h"
#include "core/game_replay.h"
#include "core/new_game.h"
#include "core/replay.h"
#include "core/replay_player.h"
#include "tools/solve/hint_player.h"

namespace morvik {
namespace {

// A game won by following the hints, as a player might have won it: size 5, each type.
struct WonGame {
    explicit WonGame(std::int32_t type) {
        player.newGame(5, type, 1'700'000'074);
        result = player.play(2000);
    }
    solve::HintPlayer player;
    solve::HintPlayer::Result result;
};

TEST(Replay, AWholeWonGameReadsBackAndReplaysToItsWinningBoard) {
    for (std::int32_t type : {BASIC, FIXED, HIDDEN, ZEN}) {
        SCOPED_TRACE(type);
        WonGame won(type);
        ASSERT_EQ(won.result.outcome, solve::HintPlayer::Outcome::Solved);
        const std::optional<Replay> replay = replayOfGame(won.player.game);
        ASSERT_TRUE(replay);
        EXPECT_GE(replay->moves.size(), won.result.moves);  // the counted moves, and any swap or shift
        const std::string text = replayText(*replay);
        ASSERT_TRUE(text.starts_with("morvik replay 1\ncode " + gameCode(*won.player.game.gameDesc) + "\n")) << text;

        const ReplayRead read = readReplay(text);
        ASSERT_TRUE(read.replay) << read.problem;
        EXPECT_EQ(*read.replay, *replay);

        ReplayPlayer watch(*read.replay, 0);
        while (watch.stepForward()) {}
        EXPECT_TRUE(watch.finished());
        EXPECT_EQ(watch.board(), won.player.game.currentBoard);
    }
}

// A game in play, six moves into it, undone twice: the replay is the way to the board on
// show, not the moves undone.
TEST(Replay, OfAGameInPlayLeavesOutTheMovesUndone) {
    solve::HintPlayer player;
    player.newGame(7, BASIC, 1'700'000'074);
    ASSERT_EQ(player.play(6).outcome, solve::HintPlayer::Outcome::Capped);
    player.game.undo();
    player.game.undo();
    const std::optional<Replay> replay = replayOfGame(player.game);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->moves.size(), player.game.history.undoEntries().size());
    ReplayPlayer watch(*replay, 0);
    while (watch.stepForward()) {}
    EXPECT_EQ(watch.board(), player.game.currentBoard);

    player.game.gameDesc.reset();  // restored from a save written before descriptions were kept
    EXPECT_FALSE(replayOfGame(player.game));
    player.game.gameDesc = GameDesc{7, BASIC, 1'700'000'074 + 1};  // kept moves that begin elsewhere
    EXPECT_FALSE(replayOfGame(player.game));
}

// The win clears the history; the replay taken then stays until the board changes.
TEST(Replay, OfAWonGameLastsUntilTheNextGame) {
    WonGame won(BASIC);
    ASSERT_TRUE(replayOfGame(won.player.game));
    won.player.game.startNextGame();
    const std::optional<Replay> next = replayOfGame(won.player.game);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->moves.empty());
}

std::string replayOf(const std::string& code, const std::string& moves, std::size_t count) {
    return "morvik replay 1\ncode " + code + "\nmoves " + std::to_string(count) + "\n" + moves + "\n";
}

TEST(Replay, ReaderRefusesWhatDoesNotReplay) {
    const GameDesc desc{5, BASIC, 7};
    const std::string code = gameCode(desc);
    // Two moves that fit a 5 × 5 board and change it.
    const std::string good = replayOf(code, "r1+1 c2-2", 2);
    ASSERT_TRUE(readReplay(good).replay) << readReplay(good).problem;
    ASSERT_TRUE(readReplay("morvik replay 1\r\ncode " + code + "\r\nmoves 0\r\n").replay);

    struct Case {
        const char* name;
        std::string text;
        const char* problemHas;
    };
    const std::vector<Case> cases = {
        {"empty", "", "does not start"},
        {"a later version", "morvik replay 2\ncode " + code + "\nmoves 0\n", "does not start"},
        {"a saved game", "5\n5 1 2 3\n", "does not start"},
        {"no code line", "morvik replay 1\nmoves 0\n", "line 2"},
        {"not a code", replayOf("9VW-EZ9-NJR", "", 0), "is not a game code"},
        {"no count", "morvik replay 1\ncode " + code + "\nr1+1\n", "line 3"},
        {"a word after the moves", replayOf(code, "r1+1", 1) + "x", "more moves"},
        {"negative count", "morvik replay 1\ncode " + code + "\nmoves -1\n", "line 3"},
        {"count past the limit", replayOf(code, "", kReplayMoveLimit + 1), "line 3"},
        {"fewer moves than told", replayOf(code, "r1+1", 2), "holds 1"},
        {"more moves than told", replayOf(code, "r1+1 c2-2", 1), "more moves"},
        {"not a move", replayOf(code, "r1+1 x9", 2), "move 2, 'x9', is not a move"},
        {"a row the board lacks", replayOf(code, "r7+1", 1), "does not replay"},
        {"a goal line it lacks", replayOf(code, "p9>1h", 1), "does not replay"},
        {"a move that changes nothing", replayOf(code, "r1+5", 1), "does not replay"},
        {"binary", std::string("morvik replay 1\ncode ") + code + "\nmoves 1\n\x01\xff\x00", "is not a move"},
        {"too large", std::string(kReplayFileLimitBytes + 1, ' '), "larger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReplayRead read = readReplay(c.text);
        EXPECT_FALSE(read.replay);
        EXPECT_NE(read.problem.find(c.problemHas), std::string::npos) << read.problem;
    }
}

TEST(Replay, WriterRefusesWhatItCouldNotReadBack) {
    EXPECT_EQ(replayText(Replay{GameDesc{4, BASIC, 1}, {}}), "");
    EXPECT_EQ(replayText(Replay{GameDesc{5, BASIC, 1}, std::vector<Move>(kReplayMoveLimit + 1, Move::row(0, 1))}), "");
}

// Three moves on a 5 × 5 board, watched with a clock handed in.
class Watching : public ::testing::Test {
protected:
    Replay replay{GameDesc{5, BASIC, 7}, {Move::row(1, 1), Move::column(2, -2), Move::row(0, 2)}};
    ReplayPlayer watch{replay, 1000};
    Matrix after(std::size_t moves) const {
        ReplayPlayer other(replay, 0);
        for (std::size_t i = 0; i < moves; ++i) other.stepForward();
        return other.board();
    }
};

TEST_F(Watching, TakesAMoveEachStepOfItsSpeed) {
    EXPECT_EQ(watch.board(), newGame(replay.desc).start);
    EXPECT_FALSE(watch.advance(1000 + ReplayPlayer::kNormalStepMs - 1));
    EXPECT_TRUE(watch.advance(1000 + ReplayPlayer::kNormalStepMs));
    EXPECT_EQ(watch.movesShown(), 1u);
    EXPECT_FALSE(watch.paused());
    // A long gap (a hidden window) takes one move, not every move it missed.
    EXPECT_TRUE(watch.advance(100000));
    EXPECT_EQ(watch.movesShown(), 2u);
    watch.nextSpeed(100000);  // 2×
    EXPECT_EQ(watch.speedText(), "2\u00d7");
    EXPECT_FALSE(watch.advance(100000 + ReplayPlayer::kNormalStepMs / 2 - 1));
    EXPECT_TRUE(watch.advance(100000 + ReplayPlayer::kNormalStepMs / 2));
    EXPECT_TRUE(watch.finished());
    EXPECT_FALSE(watch.advance(1'000'000));
    EXPECT_EQ(watch.board(), after(3));
}

TEST_F(Watching, PauseHoldsTheBoardAndStepsGoBothWays) {
    watch.togglePause(1000);
    EXPECT_FALSE(watch.advance(1'000'000));
    EXPECT_EQ(watch.movesShown(), 0u);
    EXPECT_FALSE(watch.stepBack());  // nothing before the start
    EXPECT_TRUE(watch.stepForward());
    EXPECT_TRUE(watch.stepForward());
    EXPECT_EQ(watch.board(), after(2));
    EXPECT_TRUE(watch.stepBack());
    EXPECT_EQ(watch.board(), after(1));
    EXPECT_TRUE(watch.paused());
    watch.togglePause(5000);
    EXPECT_TRUE(watch.advance(5000 + ReplayPlayer::kNormalStepMs));
    EXPECT_EQ(watch.board(), after(2));
}

TEST_F(Watching, SpeedsGoRound) {
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < ReplayPlayer::kSpeeds.size(); ++i) {
        seen.push_back(watch.speedText());
        watch.nextSpeed(0);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1\u00d7", "2\u00d7", "4\u00d7", "\u00bd\u00d7"}));
    EXPECT_EQ(watch.speedText(), "1\u00d7");
}

TEST_F(Watching, StatusSaysWhereItIs) {
    EXPECT_EQ(watch.statusText(), "REPLAY 0/3  SPEED 1");
    watch.stepForward();
    EXPECT_EQ(watch.statusText(), "REPLAY 1/3  SPEED 1  PAUSED");
    for (int i = 0; i < 3; ++i) watch.nextSpeed(0);
    watch.stepForward();
    watch.stepForward();
    EXPECT_EQ(watch.statusText(), "REPLAY 3/3  SPEED 1/2  END");
}

} // namespace
} // namespace morvik
