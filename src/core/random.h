#pragma once

#include <cstdint>

namespace morvik {

// The game's random numbers: a 15-bit linear congruential generator (values 0 ... 32767),
// reseeded with the time in seconds at every new game. Its own generator rather than the C
// library's keeps shuffles identical on every platform, and the ZEN relabelling relies on
// the 15-bit range.
class Random {
public:
    static constexpr int maxValue = 32767;
    void seed(std::uint32_t value) { state = value; }
    int next() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7fff);
    }

private:
    std::uint32_t state = 1;
};

} // namespace morvik
