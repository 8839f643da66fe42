#pragma once

#include <cstdint>

namespace morvik {

// A second-order linear system that follows its input smoothly; every animated value of the
// board (wobble, spin, the centre flip, the full path move's rows) is one of these.
struct Follower {
    float a11 = 0, a12 = 0, a21 = 0, a22 = 0;
    float b1 = 0, b2 = 0;
    float c1 = 0, c2 = 0, d = 0;
    double x1 = 0, x2 = 0, dx1 = 0, dx2 = 0, y = 0;
    std::int64_t lastClock = 0;
    float riseTime = 0, settleTime = 0;

    // Puts the state at rest for the input u at the time nowMs (milliseconds of the game's clock).
    void settle(double u, std::int64_t nowMs);
    // Integrates dt seconds with the input u and returns the output. A step longer than a
    // fifth of the rise time is split into 100 sub-steps, so a stalled frame cannot make the
    // explicit integration diverge.
    double step(double u, double dt);
    // Steps over the time since lastClock and moves lastClock to nowMs.
    double stepToNow(double u, std::int64_t nowMs);
};

// A unit-gain follower with the two real (negative) poles p1 and p2, at rest at u from nowMs.
Follower makeFollower(double p1, double p2, double u, std::int64_t nowMs);

// A spring: x1'' = a21 x1 + a22 x1' + b2 u, seen as c1 x1; at rest at u. It has no rise time
// of its own (riseTime 0: never sub-stepped) unless the caller gives it one.
Follower springFollower(float a21, float a22, float b2, float c1, double u, std::int64_t nowMs);
// The game's usual spring (about half a second, a slight overshoot): the panels' fade, bar and
// buttons and the cells' spin.
Follower standardFollower(double u, std::int64_t nowMs);

} // namespace morvik
