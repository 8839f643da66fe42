#include "core/follower.h"

namespace morvik {

void Follower::settle(double u, std::int64_t nowMs) {
    const double det = double(a11) * a22 - double(a12) * a21;
    x1 = (double(b2) * a12 - double(b1) * a22) * u / det;
    x2 = (double(b1) * a21 - double(b2) * a11) * u / det;
    y = x1;
    lastClock = nowMs;
}

double Follower::step(double u, double dt) {
    int steps = 1;
    double h = dt;
    if (dt > 0.2 * riseTime) {
        steps = 100;
        h = dt * 0.01;
    }
    for (int i = 0; i < steps; ++i) {
        dx1 = a11 * x1 + a12 * x2 + b1 * u;
        dx2 = a21 * x1 + a22 * x2 + b2 * u;
        y = c1 * x1 + c2 * x2 + d * u;
        x1 += h * dx1;
        x2 += h * dx2;
    }
    return y;
}

double Follower::stepToNow(double u, std::int64_t nowMs) {
    const double dt = double(nowMs - lastClock) / 1000.0;
    lastClock = nowMs;
    return step(u, dt);
}

Follower springFollower(float a21, float a22, float b2, float c1, double u, std::int64_t nowMs) {
    Follower f;
    f.a12 = 1;
    f.a21 = a21;
    f.a22 = a22;
    f.b2 = b2;
    f.c1 = c1;
    f.settle(u, nowMs);
    return f;
}

Follower standardFollower(double u, std::int64_t nowMs) { return springFollower(-30, -11, 30, 1, u, nowMs); }

Follower makeFollower(double p1, double p2, double u, std::int64_t nowMs) {
    Follower f;
    f.a11 = 0;
    f.a12 = 1;
    f.a21 = static_cast<float>(-p1 * p2);
    f.a22 = static_cast<float>(p1 + p2);
    f.b1 = 0;
    f.b2 = static_cast<float>(p1 * p2);
    f.c1 = 1;
    f.c2 = 0;
    f.d = 0;
    const double s = -(p1 + p2) / 2.0;
    f.riseTime = static_cast<float>(2.2 / s);
    f.settleTime = static_cast<float>(4.6 / s);
    f.settle(u, nowMs);
    return f;
}

} // namespace morvik
