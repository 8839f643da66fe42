#include "core/animation.h"

namespace morvik {

namespace {

// wobble and spin are not made by makeFollower, so they get the rise time that puts their
// sub-step threshold at 40 ms: a 60 Hz frame is one Euler step, anything slower is split.
constexpr float kCellRiseTime = 0.2f;

Follower wobbleFollower() {
    Follower f;
    f.a12 = 1;
    f.a21 = -100;
    f.a22 = -5;
    f.b2 = 1;
    f.c1 = 100;
    f.riseTime = kCellRiseTime;
    f.settle(0);
    return f;
}

Follower spinFollower() {
    Follower f;
    f.a12 = 1;
    f.a21 = -30;
    f.a22 = -11;
    f.b2 = 30;
    f.c1 = 1;
    f.riseTime = kCellRiseTime;
    f.settle(0);
    return f;
}

} // namespace

CellAnimation::CellAnimation() : wobble(wobbleFollower()), spin(spinFollower()) {}

GroupAnimation::GroupAnimation() : angle(makeFollower(-10, -20, 0)) {}

} // namespace morvik
