/*
 * Resizes an RGB picture in two passes of integer arithmetic: every source row is scaled across to
 * the output width, then the scaled rows are blended down to the output height. tapsFor works out
 * for one axis which source pixels feed each output pixel and with what weights. scale keeps those
 * lists until the source size changes, and a picture already at the output size is only turned
 * over.
 */
#include "media/frame_scaler.h"

#include "media/video_source.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace morvik {

namespace {

// Weights are fixed point: 1 << 14 = 16384 stands for one.
constexpr int kWeightBits = 14;
// A channel value of 255 becomes 255 * 256 = 65280 between the passes, which still fits the 16-bit
// rows.
constexpr int kKeptBits = 8; // fraction kept between the two passes
constexpr int kOut = VideoSource::outputWidth;
constexpr int kOutRows = VideoSource::outputHeight;

} // namespace

FrameScaler::Taps FrameScaler::tapsFor(int sourceSize, int outputSize) {
    Taps result;
    const double step = static_cast<double>(sourceSize) / outputSize;
    // Shrinking widens the tent with the step so that no source pixel is skipped; enlarging keeps
    // it at one pixel either side.
    const double radius = std::max(1.0, step);
    for (int i = 0; i < outputSize; ++i) {
        result.first.push_back(static_cast<int>(result.taps.size()));
        // Pixel centres line up: output pixel i covers source (i + 0.5) * step - 0.5.
        const double centre = (i + 0.5) * step - 0.5;
        // Leaves out pixels exactly one radius away, whose weight is zero. From 1024 to 512,
        // output pixel 0 has centre 0.5 and radius 2, so it takes pixels -1 to 2 with weights
        // 2048, 6144, 6144 and 2048.
        const int lo = static_cast<int>(std::floor(centre - radius)) + 1;
        const int hi = static_cast<int>(std::ceil(centre + radius)) - 1;
        std::vector<double> weights;
        double sum = 0;
        for (int j = lo; j <= hi; ++j) {
            const double w = std::max(0.0, 1.0 - std::abs(j - centre) / radius);
            weights.push_back(w);
            sum += w;
        }
        if (sum <= 0) { // exactly on a source pixel with a unit radius
            result.taps.push_back({std::clamp(static_cast<int>(std::lround(centre)), 0, sourceSize - 1), 1 << kWeightBits});
            continue;
        }
        // Integer weights that add up to exactly one, the rounding left over going to the largest.
        const std::size_t start = result.taps.size();
        int given = 0;
        for (int j = lo; j <= hi; ++j) {
            const int w = static_cast<int>(std::lround(weights[static_cast<std::size_t>(j - lo)] / sum * (1 << kWeightBits)));
            if (w == 0) continue;
            // Positions beyond the edge repeat the edge pixel, so one index can appear in several
            // taps.
            result.taps.push_back({std::clamp(j, 0, sourceSize - 1), w});
            given += w;
        }
        auto largest = std::max_element(result.taps.begin() + static_cast<std::ptrdiff_t>(start), result.taps.end(),
                                        [](const Tap& a, const Tap& b) { return a.weight < b.weight; });
        // Keeps a flat colour unchanged. From 1536 to 512, pixel 0 gets 1820, 3641, 5461, 3641 and
        // 1820, in all 16383, so the largest becomes 5462.
        largest->weight += (1 << kWeightBits) - given;
    }
    // The closing entry lets the last pixel's taps be read as first[i] up to first[i + 1], like
    // the others.
    result.first.push_back(static_cast<int>(result.taps.size()));
    return result;
}

void FrameScaler::scale(const std::uint8_t* rgb, int sourceWidth, int sourceHeight, std::uint8_t* output) {
    constexpr std::size_t rowBytes = std::size_t{kOut} * 3;
    if (sourceWidth == kOut && sourceHeight == kOutRows) {
        // OpenGL's first row is the picture's bottom row.
        for (int row = 0; row < kOutRows; ++row)
            std::memcpy(output + static_cast<std::size_t>(row) * rowBytes,
                        rgb + static_cast<std::size_t>(kOutRows - 1 - row) * rowBytes, rowBytes);
        return;
    }
    // The stored size starts at 0 x 0, so the first picture to be scaled builds the taps.
    if (sourceWidth != width || sourceHeight != height) {
        width = sourceWidth;
        height = sourceHeight;
        across = tapsFor(width, kOut);
        down = tapsFor(height, kOutRows);
        rows.assign(static_cast<std::size_t>(height) * rowBytes, 0);
    }
    const std::size_t sourceRowBytes = static_cast<std::size_t>(width) * 3;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* source = rgb + static_cast<std::size_t>(y) * sourceRowBytes;
        std::uint16_t* target = rows.data() + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < kOut; ++x) {
            int sum[3] = {0, 0, 0};
            for (int t = across.first[static_cast<std::size_t>(x)]; t < across.first[static_cast<std::size_t>(x) + 1]; ++t) {
                const Tap& tap = across.taps[static_cast<std::size_t>(t)];
                const std::uint8_t* pixel = source + static_cast<std::size_t>(tap.index) * 3;
                for (int c = 0; c < 3; ++c) sum[c] += tap.weight * pixel[c];
            }
            // Drops 14 - 8 = 6 bits; adding 32 first, half of 1 << 6, rounds to nearest.
            for (int c = 0; c < 3; ++c)
                target[x * 3 + c] = static_cast<std::uint16_t>((sum[c] + (1 << (kWeightBits - kKeptBits - 1))) >> (kWeightBits - kKeptBits));
        }
    }
    // Each tap's weight never exceeds one, so a sum of up to one full-scale value fits 32 bits.
    sums.resize(rowBytes);
    for (int y = 0; y < kOutRows; ++y) {
        // Starts each sum at one half of the final 22-bit shift, so that the shift rounds instead
        // of cutting off.
        std::fill(sums.begin(), sums.end(), std::uint32_t{1} << (kWeightBits + kKeptBits - 1));
        for (int t = down.first[static_cast<std::size_t>(y)]; t < down.first[static_cast<std::size_t>(y) + 1]; ++t) {
            const Tap& tap = down.taps[static_cast<std::size_t>(t)];
            const std::uint16_t* source = rows.data() + static_cast<std::size_t>(tap.index) * rowBytes;
            const auto weight = static_cast<std::uint32_t>(tap.weight);
            for (std::size_t i = 0; i < rowBytes; ++i) sums[i] += weight * source[i];
        }
        std::uint8_t* target = output + static_cast<std::size_t>(kOutRows - 1 - y) * rowBytes;
        for (std::size_t i = 0; i < rowBytes; ++i)
            target[i] = static_cast<std::uint8_t>(std::min<std::uint32_t>(sums[i] >> (kWeightBits + kKeptBits), 255));
    }
}

} // namespace morvik
