#pragma once

#include <cstdint>

namespace morvik {

// Elapsed milliseconds on the game's clock, so tests can drive time: every call is given the
// clock's milliseconds now.
class Stopwatch {
public:
    void start(std::int64_t nowMs) {
        startMs = nowMs;
        pausedAt = -1;
    }
    void pause(std::int64_t nowMs) {
        if (pausedAt < 0) pausedAt = nowMs;
    }
    std::int64_t elapsedMs(std::int64_t nowMs) const { return (pausedAt < 0 ? nowMs : pausedAt) - startMs; }

private:
    std::int64_t startMs = 0;
    std::int64_t pausedAt = 0;
};

} // namespace morvik
