#include "media/video_source.h"

#include <cmath>

namespace morvik {

int framePeriodOf(std::int64_t durationMs, int frameCount) {
    if (frameCount <= 0 || durationMs <= 0) return VideoSource::fallbackPeriodMs;
    const std::int64_t period = durationMs / frameCount;
    // A damaged header can claim a length of ages; a period beyond an int is no real video's.
    if (period > INT32_MAX) return VideoSource::fallbackPeriodMs;
    return period > 0 ? static_cast<int>(period) : 1;
}

int frameCountOf(std::int64_t headerFrames, std::int64_t durationMs, int rateNum, int rateDen) {
    if (headerFrames > 0 && headerFrames < INT32_MAX) return static_cast<int>(headerFrames);
    if (durationMs <= 0 || rateNum <= 0 || rateDen <= 0) return 0;
    const long double count = std::round(static_cast<long double>(durationMs) * rateNum / (1000.0L * rateDen));
    return count > 0 && count < INT32_MAX ? static_cast<int>(count) : 0;
}

} // namespace morvik
