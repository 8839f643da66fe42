#pragma once

#include <cstdint>

namespace morvik {

// Spaces the frames of a canvas at the display rate: frames keep a steady cadence, a late frame
// does not bring the next one forward by more than the lateness, and a frame after a pause
// starts a fresh cadence. Times are microseconds of a monotonic clock.
class FramePacer {
public:
    explicit FramePacer(double framesPerSecond);

    // The earliest time a frame wanted at `now` may be drawn.
    std::int64_t nextFrameAt(std::int64_t now) const { return now > deadline ? now : deadline; }
    // Whether a frame may be drawn at `now` (timers fire on whole milliseconds: half of one is
    // forgiven).
    bool frameDue(std::int64_t now) const { return now + kSlackUs >= deadline; }
    void frameDrawn(std::int64_t now);

    std::int64_t periodUs;

private:
    static constexpr std::int64_t kSlackUs = 500;
    std::int64_t deadline = 0;
};

} // namespace morvik
