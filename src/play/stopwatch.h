#pragma once

#include <cstdint>

#include "core/clock.h"

namespace morvik {

// Elapsed milliseconds on the game's clock, so tests can drive time.
class Stopwatch {
public:
    void start() {
        startMs = clock().nowMs();
        pausedAt = -1;
    }
    void pause() {
        if (pausedAt < 0) pausedAt = clock().nowMs();
    }
    std::int64_t elapsedMs() const { return (pausedAt < 0 ? clock().nowMs() : pausedAt) - startMs; }

private:
    std::int64_t startMs = 0;
    std::int64_t pausedAt = 0;
};

} // namespace morvik
