#pragma once

#include <chrono>
#include <cstdint>

#include "core/clock.h"

namespace morvik::test {

// Time under the caller's control, installed as the game's clock while the object lives. With
// realMs the milliseconds follow the monotonic clock (windows and their timers need real
// time) while the seconds, the seed of every new game, stay fixed.
class FakeClock final : public Clock {
public:
    explicit FakeClock(bool realMilliseconds = false) : realMs(realMilliseconds) { setClock(this); }
    ~FakeClock() override { setClock(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    std::int64_t nowMs() const override {
        if (!realMs) return ms;
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::int64_t nowSeconds() const override { return seconds; }
    void advanceMs(std::int64_t delta) { ms += delta; }

    bool realMs = false;
    std::int64_t ms = 1'000'000;
    std::int64_t seconds = 1'700'000'000;
};

} // namespace morvik::test
