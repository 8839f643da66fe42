#include <cmath>

#include <gtest/gtest.h>

#include "test_support.h"

namespace morvik {
namespace {

TEST(Follower, RealPolesApproachTheTargetWithoutOvershoot) {
    test::FakeClock clock;
    Follower f = makeFollower(-10, -20, 0, clock.nowMs());
    EXPECT_FLOAT_EQ(f.riseTime, 2.2f / 15);
    double previous = 0;
    for (int i = 0; i < 200; ++i) {
        const double y = f.step(180, 1.0 / 60);
        EXPECT_LE(y, 180.0 + 1e-9);
        EXPECT_GE(y, previous);
        previous = y;
    }
    EXPECT_NEAR(previous, 180, 0.01);
}

TEST(Follower, AStalledFrameIsSplitIntoSubSteps) {
    test::FakeClock clock;
    Follower oneStep = makeFollower(-10, -12, 0, clock.nowMs());
    Follower split = oneStep;
    split.step(1, 0.5);
    // 100 steps of 5 ms by hand give the same state.
    for (int i = 0; i < 100; ++i) oneStep.step(1, 0.005);
    EXPECT_DOUBLE_EQ(split.x1, oneStep.x1);
    EXPECT_LT(std::abs(split.x1), 2.0) << "stays stable where one 0.5 s Euler step would not";
}

TEST(CellAnimation, WobbleSettlesOnItsInputAfterOscillating) {
    test::FakeClock clock;
    CellAnimation cell(clock.nowMs());
    double peak = 0, y = 0;
    for (int i = 0; i < 600; ++i) {
        y = cell.wobble.step(30, 1.0 / 60);
        peak = std::max(peak, y);
    }
    EXPECT_GT(peak, 30.5) << "underdamped";
    EXPECT_NEAR(y, 30, 0.05);
}

class LineEffect : public ::testing::Test, public test::GameFixture {
protected:
    void SetUp() override {
        game.newGame(5);
        // The solved board: all six lines complete.
        game.currentBoard = game.targetBoard;
        game.evaluate(true);
    }
    void runFor(std::int64_t ms) {
        for (std::int64_t t = 0; t < ms; t += 16) {
            clock.advanceMs(16);
            game.advanceAnimations(-1, -1);
        }
    }
};

TEST_F(LineEffect, EveryCompleteLineSpinsAgainInADiagonalWave) {
    const std::int64_t start = clock.ms;
    game.startLineCompletionEffect();
    EXPECT_EQ(host.sounds, (std::vector<SoundId>{SoundId::Line}));
    ASSERT_GE(game.groupColours.size(), 2u);
    const int first = game.groupColours.begin()->first, second = std::next(game.groupColours.begin())->first;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            const int value = game.currentBoard.rows[row][col];
            const CellAnimation& cell = game.cellAnimationAt(row, col);
            const std::int64_t wave = 50 * ((4 - row) + col);
            if (value == first) {
                EXPECT_EQ(cell.spinStart, start + wave);
            } else if (value == second) {
                EXPECT_EQ(cell.spinStart, start + wave + 500) << "the next line half a second later";
            }
        }
    runFor(5000);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            if (game.groupColours.count(game.currentBoard.rows[row][col])) {
                EXPECT_NEAR(game.cellAnimationAt(row, col).spin.y, 360, 1);
            }
        }
}

TEST_F(LineEffect, TheCentreShowsEachCompletedLineInTurn) {
    game.startLineCompletionEffect();
    const std::vector<int> values = game.groupAnimation.values;
    ASSERT_GE(values.size(), 2u);
    std::vector<int> shown;
    for (int frame = 0; frame < 400; ++frame) {
        clock.advanceMs(16);
        game.advanceAnimations(-1, -1);
        const int picture = game.centrePicture();
        if (shown.empty() || shown.back() != picture) shown.push_back(picture);
        if (game.groupAnimation.startClock == 0) break;
    }
    std::vector<int> expected{-1};
    expected.insert(expected.end(), values.begin(), values.end());
    expected.push_back(-1);
    EXPECT_EQ(shown, expected);
}

// The rules know nothing of windows or drawing: a move that completes lines gives the
// effect and its sound with no canvas and no drawing context anywhere.
TEST(LineEffectWithoutWindows, AMoveCompletingLinesGivesTheEffectAndItsSound) {
    test::GameFixture fixture;
    GameState& game = fixture.game;
    game.newGame(5);
    ASSERT_FALSE(game.host->mainWindowExists());
    ASSERT_NE(game.currentBoard, game.targetBoard);
    game.currentBoard = game.targetBoard;
    game.evaluate(false);
    EXPECT_EQ(fixture.host.sounds, (std::vector<SoundId>{SoundId::Line, SoundId::Win}));
    EXPECT_NE(game.groupAnimation.startClock, 0);
    EXPECT_TRUE(game.wonFlag);
}

TEST_F(LineEffect, OnlyTheHoveredCellWobbles) {
    runFor(0);
    clock.advanceMs(16);
    game.advanceAnimations(1, 3);
    runFor(200);
    for (int i = 0; i < 400; ++i) {
        clock.advanceMs(16);
        game.advanceAnimations(1, 3);
    }
    EXPECT_TRUE(game.cellAnimationAt(1, 3).hovered);
    EXPECT_GT(std::abs(game.cellAnimationAt(1, 3).wobble.y), 1.0);
    EXPECT_DOUBLE_EQ(game.cellAnimationAt(2, 2).wobble.y, 0.0);
}

} // namespace
} // namespace morvik
