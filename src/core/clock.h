#pragma once

#include <cstdint>

namespace morvik {

// Where the game reads time. The program uses the system clocks; tests inject their own so
// that seeds, the game clock and animations are reproducible.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds of a monotonic clock: every duration of the game is measured with it.
    virtual std::int64_t nowMs() const = 0;
    // Wall-clock time in whole seconds: the seed of every new game.
    virtual std::int64_t nowSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t nowMs() const override;
    std::int64_t nowSeconds() const override;
};

// Wall-clock time in nanoseconds since the epoch: start-up moments a launcher can compare with
// its own start time (MORVIK_TIMING).
std::int64_t wallClockNs();
// A monotonic time in microseconds, for pacing redraws.
std::int64_t steadyMicros();

// The system's clocks, for whoever is handed no other. It holds nothing, so one serves all.
const Clock& systemClock();

} // namespace morvik
