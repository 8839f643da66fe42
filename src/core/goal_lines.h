#pragma once

#include <vector>

#include "core/evaluation.h"

namespace morvik {

// One line of the goal through the free cell, as the step from one of its cells to the next:
// `rows` down and `cols` to the right, wrapping around the board. Of the steps that walk the
// same line, the shortest; of a step and its reverse, the one going down (or right).
struct LineStep {
    int rows = 0, cols = 0;
    bool operator==(const LineStep&) const = default;
};

// The steps of the goal's lines (one per group that is a straight line through the goal's
// centre cell), so the board can draw them through the free cell. A group that is not such
// a line has no step.
std::vector<LineStep> goalLineSteps(const ColourGroups& groups, int n);

// Of `steps`, the one whose line runs from the free cell through the place `rows` down and
// `cols` to the right of it (wrapping); -1 for the free cell itself or a place on none.
int lineThrough(const std::vector<LineStep>& steps, int n, int rows, int cols);

// How strongly the lines are drawn over a board of size n: a light halo and a dark stroke,
// their widths in cell sides and their opacities. The small boards show every line plainly;
// from 7 x 7 up the lines cross so often that drawn alike they would make a web over the
// board, so they grow thinner and fainter with the size, and only the line through the cell
// under the pointer (`picked`) is drawn plainly.
// Up to this size every line is drawn plainly and none is picked out.
constexpr int kGoalLinesPlainUpTo = 5;
struct GoalLineLook {
    double haloWidth = 0, haloAlpha = 0, strokeWidth = 0, strokeAlpha = 0;
};
GoalLineLook goalLineLook(int n, bool picked);

} // namespace morvik
