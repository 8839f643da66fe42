#pragma once

#include <cstdint>

#include "core/clock.h"

namespace morvik {

// The system's monotonic milliseconds with the wall-clock seconds held at one value. Every new
// game is seeded from the seconds, so each draws the same board, while durations, animations
// and frame pacing still run in real time. Installed by the MORVIK_SEED start-up hook.
class SeededClock final : public Clock {
public:
    explicit SeededClock(std::uint32_t seed) : seed(seed) {}
    std::int64_t nowMs() const override { return system.nowMs(); }
    std::int64_t nowSeconds() const override { return seed; }

private:
    SystemClock system;
    std::uint32_t seed;
};

} // namespace morvik
