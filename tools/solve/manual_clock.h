#pragma once

#include <cstdint>

#include "core/clock.h"

namespace morvik::solve {

// Time that moves only when told: games are seeded with chosen seconds and gestures take
// exactly the time the player gives them.
class ManualClock final : public Clock {
public:
    std::int64_t nowMs() const override { return ms; }
    std::int64_t nowSeconds() const override { return seconds; }
    std::int64_t ms = 0;
    std::int64_t seconds = 0;
};

} // namespace morvik::solve
