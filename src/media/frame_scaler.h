#pragma once

#include <cstdint>
#include <vector>

namespace morvik {

// Scales top-down RGB pictures of one size to the video output's 512 x 512, bottom row first,
// with a tent filter (bilinear when enlarging, averaging over the covered pixels when
// shrinking). Keeps the filter taps between frames of the same size.
class FrameScaler {
public:
    void scale(const std::uint8_t* rgb, int width, int height, std::uint8_t* output);

private:
    struct Tap {
        int index;
        int weight;
    };
    struct Taps {
        std::vector<int> first; // per output pixel, its first tap in `taps`; one extra at the end
        std::vector<Tap> taps;
    };
    static Taps tapsFor(int sourceSize, int outputSize);

    int width = 0, height = 0;
    Taps across, down;
    std::vector<std::uint16_t> rows; // source rows scaled across, 8 bits of fraction kept
    std::vector<std::uint32_t> sums;
};

} // namespace morvik
