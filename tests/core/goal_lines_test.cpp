#include "core/goal_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/matrix.h"
#include "test_support.h"

namespace morvik {
namespace {

TEST(GoalLines, EveryLineOfTheGoalHasItsOwnStep) {
    for (int n : {3, 5, 7, 11, 13}) {
        SCOPED_TRACE(n);
        const Matrix goal = test::goalBoard(static_cast<std::uint32_t>(n));
        int zr = -1, zc = -1;
        goal.findZero(zr, zc);
        ASSERT_EQ(zr, n / 2);
        ASSERT_EQ(zc, n / 2);
        const ColourGroups groups = colourGroupsOf(goal);
        const std::vector<LineStep> steps = goalLineSteps(groups, n);
        const auto lines = std::count_if(groups.begin(), groups.end(), [](const auto& g) { return !g.empty(); });
        EXPECT_EQ(static_cast<long>(steps.size()), lines) << "one step per line";
        EXPECT_EQ(lines, n + 1) << "n + 1 lines through the free cell";
        std::set<std::pair<int, int>> distinct;
        for (const LineStep& s : steps) {
            distinct.insert({s.rows, s.cols});
            // One sign is fixed per direction, so 1,1 and -1,-1 cannot pass as two different
            // lines.
            EXPECT_TRUE(s.rows > 0 || (s.rows == 0 && s.cols > 0)) << s.rows << "," << s.cols;
            EXPECT_LE(std::abs(s.rows), n / 2);
            EXPECT_LE(std::abs(s.cols), n / 2);
        }
        EXPECT_EQ(distinct.size(), steps.size()) << "no line drawn twice";
        EXPECT_TRUE(distinct.count({0, 1})) << "the row";
        EXPECT_TRUE(distinct.count({1, 0})) << "the column";
        if (n == 3) {
            EXPECT_EQ(distinct, (std::set<std::pair<int, int>>{{0, 1}, {1, 0}, {1, 1}, {1, -1}}));
        }
    }
}

TEST(GoalLines, AGroupThatIsNoLineGetsNoStep) {
    // At size 5 the centre is 2,2. The first group misses it, the second is the centre row without
    // its middle cell, listed from 2,3 round the edge, and the third is empty.
    const ColourGroups groups{{{0, 0}, {0, 1}}, {{2, 3}, {2, 4}, {2, 0}, {2, 1}}, {}};
    EXPECT_EQ(goalLineSteps(groups, 5), (std::vector<LineStep>{{0, 1}}));
    EXPECT_TRUE(goalLineSteps(groups, 1).empty());
}

// Every place but the free cell lies on exactly the line of its own colour in the goal, and the
// line picked for a place is that one.
TEST(GoalLines, ThePlaceUnderThePointerPicksItsOwnLine) {
    for (const int n : {3, 5, 7, 11, 13}) {
        SCOPED_TRACE(n);
        const Matrix goal = test::goalBoard(static_cast<std::uint32_t>(n));
        const ColourGroups groups = colourGroupsOf(goal);
        const std::vector<LineStep> steps = goalLineSteps(groups, n);
        const int h = n / 2;
        EXPECT_EQ(lineThrough(steps, n, 0, 0), -1) << "the free cell is on every line: none is picked";
        for (std::size_t g = 0; g < groups.size(); ++g)
            for (const auto& [r, c] : groups[g]) {
                const int picked = lineThrough(steps, n, r - h, c - h);
                ASSERT_GE(picked, 0) << r << "," << c;
                // The picked line walks through the place from the free cell.
                bool reached = false;
                for (int t = 1; t < n && !reached; ++t)
                    reached = ((h + t * steps[std::size_t(picked)].rows) % n + n) % n == r &&
                              ((h + t * steps[std::size_t(picked)].cols) % n + n) % n == c;
                EXPECT_TRUE(reached) << r << "," << c;
                // Wrapping round gives the same line.
                EXPECT_EQ(lineThrough(steps, n, r - h + n, c - h - n), picked);
            }
    }
}

// Small boards show every line plainly; larger ones thinner and fainter the larger they are,
// and the picked line plainly at every size.
TEST(GoalLines, LinesGrowThinnerAndFainterWithTheSizeButThePickedOneStaysPlain) {
    const GoalLineLook plain = goalLineLook(3, false);
    EXPECT_EQ(goalLineLook(5, false).strokeAlpha, plain.strokeAlpha);
    EXPECT_EQ(goalLineLook(5, true).strokeAlpha, plain.strokeAlpha) << "none picked out where all are plain";
    GoalLineLook before = goalLineLook(5, false);
    for (const int n : {7, 11, 13}) {
        SCOPED_TRACE(n);
        const GoalLineLook look = goalLineLook(n, false);
        EXPECT_LT(look.strokeAlpha, before.strokeAlpha);
        EXPECT_LT(look.haloAlpha, before.haloAlpha);
        EXPECT_LT(look.strokeWidth, before.strokeWidth);
        EXPECT_GT(look.strokeAlpha, 0.05) << "still there";
        const GoalLineLook picked = goalLineLook(n, true);
        EXPECT_GE(picked.strokeAlpha, plain.strokeAlpha);
        EXPECT_GE(picked.strokeWidth, plain.strokeWidth);
        before = look;
    }
}

} // namespace
} // namespace morvik
