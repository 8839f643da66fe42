#include <gtest/gtest.h>

#include "hud/panel_math.h"
#include "test_support.h"

namespace morvik {
namespace {

TEST(MenuStrips, QuarterHeightsStackedFromTheTop) {
    struct Case {
        LayoutRect menu;
        int strip;
        LayoutRect expected;
    };
    const Case cases[] = {
        {{5, 40, 30, 10}, 0, {5, 40, 30, 2}},
        {{5, 40, 30, 10}, 1, {5, 42, 30, 2}},
        {{5, 40, 30, 10}, 2, {5, 44, 30, 2}},
        {{5, 40, 30, 10}, 3, {5, 46, 30, 2}},
        {{812, 290, 404, 220}, 3, {812, 455, 404, 55}},
        {{0, 0, 10, 3}, 2, {0, 0, 10, 0}},  // too short for a strip: all collapse
    };
    for (const Case& c : cases) EXPECT_EQ(menuStrip(c.menu, c.strip), c.expected) << "strip " << c.strip;
}

TEST(MenuStrips, EachShowsItsBandOfThePictureTopFirst) {
    const std::pair<float, float> bands[] = {{0.75f, 1.0f}, {0.5f, 0.75f}, {0.25f, 0.5f}, {0.0f, 0.25f}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(menuStripBand(i), bands[i]) << i;
}

TEST(PageButtons, FirstAndLastFifthOfTheStatisticsPanel) {
    struct Case {
        LayoutRect stat, prev, next;
    };
    const Case cases[] = {
        {{10, 20, 101, 50}, {10, 20, 20, 50}, {90, 20, 20, 50}},
        {{812, 290, 404, 436}, {812, 290, 80, 436}, {1132, 290, 80, 436}},
        {{3, 4, 4, 9}, {3, 4, 0, 9}, {3, 4, 0, 9}},
    };
    for (const Case& c : cases) {
        const auto [prev, next] = pageButtons(c.stat);
        EXPECT_EQ(prev, c.prev);
        EXPECT_EQ(next, c.next);
    }
}

TEST(Viewports, CanvasRectanglesFlipToBottomUpOnePixelHigher) {
    // A 20-high panel at the top of a 100-high canvas starts at GL row 81.
    EXPECT_EQ(flippedViewport({10, 0, 30, 20}, 100), (Viewport{10, 81, 30, 20}));
    EXPECT_EQ(flippedViewport({0, 80, 30, 20}, 100), (Viewport{0, 1, 30, 20}));
    // An area at the panel's top-left corner sits at the top of the panel's viewport; one at
    // its bottom shares the panel's lowest row.
    const Viewport panel{100, 50, 400, 200};
    EXPECT_EQ(areaViewport(panel, {0, 0, 40, 30}), (Viewport{100, 220, 40, 30}));
    EXPECT_EQ(areaViewport(panel, {22, 170, 40, 30}), (Viewport{122, 50, 40, 30}));
}

TEST(CounterText, TimeAndPoints) {
    const std::pair<std::uint32_t, const char*> times[] = {
        {0, "00:00:00"}, {62, "00:01:02"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(clockText(seconds), text);

    test::GameFixture f;
    f.game.fillScoreTables();
    f.game.gameType = FIXED;
    f.game.boardSize = 3;
    f.game.points = 6;
    EXPECT_EQ(scoreText(f.game), "90");  // two lines of 3, each worth trunc(3 x 15.1) = 45
    f.game.gameType = BASIC;
    f.game.points = 0;
    EXPECT_EQ(scoreText(f.game), "0");
}

// The POINTS counter and the win card count one way at every size and type: each finished line
// adds the same whole amount, the counter at the win shows the card's "Basic points", and the
// card's rows add up to the score the statistics keep.
TEST(CounterText, TheCounterCountsAsTheWinCardDoes) {
    for (std::uint32_t size : {3u, 5u, 7u, 11u, 13u})
        for (std::int32_t type : {BASIC, FIXED, HIDDEN, ZEN}) {
            SCOPED_TRACE("size " + std::to_string(size) + " type " + std::to_string(type));
            test::GameFixture f;
            GameState& g = f.game;
            g.fillScoreTables();
            g.gameType = type;
            g.newGame(size);
            const std::uint32_t lines = size + 1, perLine = pointsPerLine(size, type);
            const int step = basicPointsOf(g.typeMultiplier, size, type, perLine);
            for (std::uint32_t done = 0; done <= lines; ++done) {
                g.points = done * perLine;
                EXPECT_EQ(scoreText(g), std::to_string(step * int(done))) << done << " lines";
            }
            g.currentBoard = g.targetBoard;
            g.movesCount = 3 * size;
            g.secondsCount = 7 * size;
            g.evaluate(false);
            ASSERT_TRUE(g.wonFlag);
            EXPECT_EQ(scoreText(g), std::to_string(g.basicPoints)) << "the counter at the win";
            EXPECT_EQ(f.store->readLong(g.statisticsPrefix() + "BestWin", 0),
                      long(g.basicPoints) + g.timeBonus + g.movesBonus)
                << "the card's total is the score kept";
        }
}

TEST(CounterText, FiguresEndInsideTheRightEdgeWithRoomAround) {
    // Box aspect, ink width at one unit high, the largest height asked for.
    const struct {
        double aspect, ink, maxHeight;
    } cases[] = {{4.0, 1.25, 0.95}, {4.0, 4.25, 1.0}, {6.0, 0.75, 1.0}, {0.8, 2.25, 0.9}};
    for (const auto& c : cases) {
        const TextPlacement at = rightAlignedText(c.aspect, c.ink, c.maxHeight);
        const double right = at.x + c.ink * at.scale;
        EXPECT_NEAR(c.aspect - right, kFigureMargin, 1e-9) << c.aspect << " " << c.ink;  // same gap whatever the length
        EXPECT_GE(at.x, kFigureMargin - 1e-9) << "the text starts inside the box";
        EXPECT_LE(at.scale, c.maxHeight);
        EXPECT_NEAR(at.y, (1 - at.scale) / 2, 1e-9);  // centred in height
        EXPECT_GE(at.y, kFigureMargin - 1e-9) << "room above and below";
    }
    // A longer count moves left, its last digit stays where it was.
    const TextPlacement one = rightAlignedText(4.0, 0.75, 0.9), three = rightAlignedText(4.0, 1.75, 0.9);
    EXPECT_NEAR(one.x + 0.75 * one.scale, three.x + 1.75 * three.scale, 1e-9);
    EXPECT_LT(three.x, one.x);
}

TEST(ProgressBar, RunsToTheCompletionAndSaysWhenItIsThere) {
    test::GameFixture f;
    f.game.newGame(3);
    f.game.completion = 0.5;
    EXPECT_DOUBLE_EQ(barTarget(f.game), 0.0);
    Follower level = standardFollower(-1, f.clock.nowMs());
    EXPECT_FALSE(stepBarLevel(level, barTarget(f.game), f.clock.nowMs()));
    int steps = 0;
    bool there = false;
    double last = level.y;
    while (!there && steps < 200) {
        f.clock.advanceMs(16);
        there = stepBarLevel(level, 0.0, f.clock.nowMs());
        EXPECT_GE(level.y, last - 1e-9) << "the bar never runs back while it rises";
        EXPECT_LE(level.y, 0.0 + 1e-6) << "no overshoot";
        last = level.y;
        ++steps;
    }
    EXPECT_TRUE(there);
    EXPECT_GT(steps, 10) << "the bar moves over several frames, not at once";
    // A new game drops the completion to 0: the bar runs back to the left edge.
    f.game.completion = 0;
    EXPECT_FALSE(stepBarLevel(level, barTarget(f.game), f.clock.nowMs()));
}

TEST(ProgressBar, ZenCountsGroupsWhoseFirstCellMatchesTheGoal) {
    test::GameFixture f;
    f.game.newGame(3);
    f.game.gameType = ZEN;
    f.game.currentBoard = f.game.targetBoard;
    EXPECT_DOUBLE_EQ(barTarget(f.game), 1.0);
    f.game.currentBoard = f.game.targetBoard;
    // Exchange the colours of two whole groups: two of the four groups no longer match.
    auto& groups = f.game.colourGroups;
    ASSERT_EQ(groups.size(), 4u);
    const int a = f.game.targetBoard.cell(groups[0][0].first, groups[0][0].second);
    const int b = f.game.targetBoard.cell(groups[1][0].first, groups[1][0].second);
    Matrix swapped = f.game.targetBoard;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            int& v = swapped.cell(r, c);
            v = v == a ? b : v == b ? a : v;
        }
    f.game.currentBoard = swapped;
    EXPECT_DOUBLE_EQ(barTarget(f.game), 0.0);
}

TEST(NextGame, AClickAfterAWinStartsTheSameSizeAgain) {
    test::GameFixture f;
    f.game.newGame(5);
    f.game.wonFlag = true;
    f.game.startNextGame();
    EXPECT_FALSE(f.game.wonFlag);
    EXPECT_EQ(f.game.boardSize, 5u);
    EXPECT_EQ(f.game.movesCount, 0u);
}

} // namespace
} // namespace morvik
