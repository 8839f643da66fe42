#include "core/animation.h"

namespace morvik {

namespace {

// wobble and spin are not made by makeFollower, so they get the rise time that puts their
// sub-step threshold at 40 ms: a 60 Hz frame is one Euler step, anything slower is split.
constexpr float kCellRiseTime = 0.2f;

Follower withCellRiseTime(Follower f) {
    f.riseTime = kCellRiseTime;
    return f;
}

} // namespace

CellAnimation::CellAnimation(std::int64_t nowMs)
    : wobble(withCellRiseTime(springFollower(-100, -5, 1, 100, 0, nowMs))),
      spin(withCellRiseTime(standardFollower(0, nowMs))) {}

GroupAnimation::GroupAnimation(std::int64_t nowMs) : angle(makeFollower(-10, -20, 0, nowMs)) {}

} // namespace morvik
