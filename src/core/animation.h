#pragma once

#include <cstdint>
#include <vector>

#include "core/follower.h"

namespace morvik {

// The animation of one board cell: the wobble of the hovered cell and the spin of the cells
// of completed lines.
struct CellAnimation {
    explicit CellAnimation(std::int64_t nowMs);
    Follower wobble;
    Follower spin;
    std::int64_t spinStart = 0;  // 0: no spin scheduled
    double spinTarget = 0;
    bool spinStarted = false;
    bool hovered = false;
};

// The centre cell's flip through the colours of the completed lines.
struct GroupAnimation {
    explicit GroupAnimation(std::int64_t nowMs);
    Follower angle;
    std::int64_t startClock = 0;  // 0: idle
    std::vector<int> values;
    double period = 0.5;
};

} // namespace morvik
