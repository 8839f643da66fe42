#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace morvik {

// What the intro screen needs of a video, whichever reader decodes it: frames scaled to
// 512 x 512 RGB with their rows bottom-up (OpenGL's order), the frame count and the period.
class VideoSource {
public:
    using ErrorReport = std::function<void(const std::string& text)>;

    static constexpr int outputWidth = 512;
    static constexpr int outputHeight = 512;
    static constexpr std::size_t outputBytes = std::size_t{outputWidth} * outputHeight * 3;
    static constexpr int fallbackPeriodMs = 40;

    virtual ~VideoSource() = default;

    // Decodes the next frame into `output` (outputBytes). False when the stream gave out: the
    // output is then unchanged.
    virtual bool decodeNextFrame(std::uint8_t* output) = 0;

    int frameCount = 0;
    // Milliseconds per frame, always positive.
    int framePeriod = fallbackPeriodMs;
    int videoWidth = 0, videoHeight = 0;
};

// The frame period in milliseconds of a stream lasting durationMs over frameCount frames
// (integer division); any positive value when there are no frames.
int framePeriodOf(std::int64_t durationMs, int frameCount);

// The number of frames: the header's own count, or else the length times the frame rate
// (rateNum / rateDen frames a second), rounded. Counts no int holds come from a damaged
// header: the header's is passed over, and a computed one leaves the video without frames.
int frameCountOf(std::int64_t headerFrames, std::int64_t durationMs, int rateNum, int rateDen);

} // namespace morvik
