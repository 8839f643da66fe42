#pragma once

#include <cstdint>

#include "core/clock.h"

namespace morvik::test {

// The seed of every game a test starts: no verdict rests on the second the test runs in.
inline constexpr std::uint32_t kTestSeed = 1'700'000'000;

// Time under the test's control, handed to the game state under test (GameState's constructor
// or useClock). Its
// seconds, the seed of every new game, stand at kTestSeed. Its milliseconds either move only
// when the test moves them (ms, advanceMs), or, with realMs, run with the system's monotonic
// clock so that windows' timers, animations and frame pacing behave as in the game, except
// while the test holds them still (a step that must fall inside one animation then does so
// however slowly a loaded machine runs it).
class FakeClock : public Clock {
public:
    explicit FakeClock(bool realMilliseconds = false) : realMs(realMilliseconds) {}
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    std::int64_t nowMs() const override { return realMs && !held ? system.nowMs() - offsetMs : ms; }
    std::int64_t nowSeconds() const override { return seconds; }
    void advanceMs(std::int64_t delta) { ms += delta; }

    // Real milliseconds: stops them where they are, and lets them run on from there.
    void hold() {
        ms = nowMs();
        held = true;
    }
    void resume() {
        if (!held) return;
        offsetMs = system.nowMs() - ms;
        held = false;
    }

    bool realMs = false;
    std::int64_t ms = 1'000'000;
    std::int64_t seconds = kTestSeed;

private:
    SystemClock system;
    bool held = false;
    std::int64_t offsetMs = 0;
};

// The clock of the tests that drive real windows.
class TestClock final : public FakeClock {
public:
    TestClock() : FakeClock(true) {}
};

} // namespace morvik::test
