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

} // namespace morvik
