#pragma once

#include <cstdint>

#include "core/clock.h"

namespace morvik::test {

// The seed of every game a test starts: no verdict rests on the second the test runs in.
inline constexpr std::uint32_t kTestSeed = 1'700'000'000;

// The clock of the tests that drive real windows, installed for its lifetime. Its milliseconds
// run with the system's monotonic clock, so timers, animations and frame pacing behave as in the
// game, except while a test holds them still (a step that must fall inside one animation then
// does so however slowly a loaded machine runs it). Its seconds stand at kTestSeed, so every new
// game draws the same board.
class TestClock final : public Clock {
public:
    TestClock() { setClock(this); }
    ~TestClock() override { setClock(nullptr); }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    std::int64_t nowMs() const override { return held ? heldMs : system.nowMs() - offsetMs; }
    std::int64_t nowSeconds() const override { return kTestSeed; }

    // Stops the milliseconds where they are.
    void hold() {
        heldMs = nowMs();
        held = true;
    }
    // Lets them run on from where they stood.
    void resume() {
        if (!held) return;
        offsetMs = system.nowMs() - heldMs;
        held = false;
    }

private:
    SystemClock system;
    bool held = false;
    std::int64_t heldMs = 0, offsetMs = 0;
};

} // namespace morvik::test
