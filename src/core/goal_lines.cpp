#include "core/goal_lines.h"

#include <cstdlib>

namespace morvik {

namespace {

// v onto -n/2 .. n/2.
int centred(int v, int n) {
    // The remainder of a negative v is negative, hence the added n: for n = 5, -1 becomes 4 and
    // then -1.
    int w = ((v % n) + n) % n;
    if (w > n / 2) w -= n;
    return w;
}

bool walks(const std::vector<Cell>& cells, LineStep step, int n) {
    const int h = n / 2;
    for (const Cell& cell : cells) {
        bool found = false;
        for (int t = 1; t < n && !found; ++t)
            found = centred(h + t * step.rows, n) == centred(cell.first, n) &&
                    centred(h + t * step.cols, n) == centred(cell.second, n);
        if (!found) return false;
    }
    return true;
}

} // namespace

std::vector<LineStep> goalLineSteps(const ColourGroups& groups, int n) {
    std::vector<LineStep> steps;
    if (n < 2) return steps;
    const int h = n / 2;
    for (const std::vector<Cell>& cells : groups) {
        if (cells.empty()) continue;
        const int dr = cells.front().first - h, dc = cells.front().second - h;
        LineStep best{centred(dr, n), centred(dc, n)};
        for (int t = 2; t < n; ++t) {
            // For n = 5 and an offset of (2, 2), t = 2 gives (4, 4), centred to (-1, -1); the sign
            // rule below turns that into (1, 1).
            const LineStep candidate{centred(t * dr, n), centred(t * dc, n)};
            if (std::abs(candidate.rows) + std::abs(candidate.cols) < std::abs(best.rows) + std::abs(best.cols))
                best = candidate;
        }
        if (best.rows < 0 || (best.rows == 0 && best.cols < 0)) best = {-best.rows, -best.cols};
        if ((best.rows != 0 || best.cols != 0) && walks(cells, best, n)) steps.push_back(best);
    }
    return steps;
}

int lineThrough(const std::vector<LineStep>& steps, int n, int rows, int cols) {
    if (n < 2) return -1;
    const int r = centred(rows, n), c = centred(cols, n);
    if (r == 0 && c == 0) return -1;
    for (std::size_t i = 0; i < steps.size(); ++i)
        for (int t = 1; t < n; ++t)
            if (centred(t * steps[i].rows, n) == r && centred(t * steps[i].cols, n) == c) return static_cast<int>(i);
    return -1;
}

GoalLineLook goalLineLook(int n, bool picked) {
    if (n <= kGoalLinesPlainUpTo) return {0.075, 0.30, 0.03, 0.38};
    if (picked) return {0.09, 0.42, 0.04, 0.62};
    const double fade = double(kGoalLinesPlainUpTo) / n;
    return {0.075 * fade, 0.30 * fade, 0.03 * fade, 0.38 * fade};
}

} // namespace morvik
