/*
 * Computes five shapes over one shared point grid and blends each with its successor. The morph
 * holds just an index and a progress, which step or advance moves on and pose and point read, so
 * one frame's points and pose match only when no advance falls between them.
 */
#include "screens/logo_shapes.h"

#include <cmath>
#include <numbers>

namespace morvik {

LogoShapes buildLogoShapes() {
    LogoShapes shapes{};
    const double pi = std::numbers::pi;
    const double last = kLogoRows - 1;
    for (unsigned i = 0; i < kLogoRows; ++i)
        for (unsigned j = 0; j < kLogoColumns; ++j) {
            // Dividing by 23 puts the last row and column on the far edge: u is -1 at i = 0 and 1
            // at i = 23, and the angles span a full turn, closing tubes and ring.
            const double u = 2.0 * i / last - 1, v = 2.0 * j / last - 1;
            const double theta = 2 * pi * j / last - pi, phi = 2 * pi * i / last - pi;
            const double ringRadius = 0.4 + 0.2 * std::cos(theta);
            const LogoPoint ring{ringRadius * std::sin(phi), 0.2 * std::sin(theta), ringRadius * std::cos(phi)};
            const unsigned k = i * kLogoColumns + j;
            shapes[0][k] = {u, v, 0};
            shapes[1][k] = {u, 0.2 * std::sin(theta), 0.2 * std::cos(theta)};
            shapes[2][k] = ring;
            // Equal to shape 2, so between them only the pose changes, turning about y from 75 to
            // -75 degrees.
            shapes[3][k] = ring;
            shapes[4][k] = {0.4 * std::sin(phi), v, 0.4 * std::cos(phi)};
        }
    return shapes;
}

LogoPose logoPose(unsigned shapeIndex) {
    static constexpr std::array<LogoPose, kLogoShapeCount> poses{{
        {0, 0, 1.0},
        {30, 45, 0.9},
        {45, 75, 0.85},
        {60, -75, 0.85},
        {30, -45, 0.9},
    }};
    return poses[shapeIndex % kLogoShapeCount];
}

void LogoMorph::step() {
    progress += 0.001;
    if (progress > 1) {
        progress = 0;
        shapeIndex = nextIndex();
    }
}

void LogoMorph::advance(double seconds) {
    // Written negated so that NaN is rejected too.
    if (!(seconds > 0)) return;
    progress += seconds * kStepsPerSecond * 0.001;
    while (progress > 1) {
        // Keeps the remainder, where step drops it: 20 seconds from 0 gives 1.2, hence the next
        // shape at 0.2.
        progress -= 1;
        shapeIndex = nextIndex();
    }
}

LogoPose LogoMorph::pose() const {
    const LogoPose a = logoPose(shapeIndex), b = logoPose(nextIndex());
    const double t = progress;
    return {t * b.aboutX + (1 - t) * a.aboutX, t * b.aboutY + (1 - t) * a.aboutY, t * b.scale + (1 - t) * a.scale};
}

LogoPoint LogoMorph::point(const LogoShapes& shapes, unsigned row, unsigned column) const {
    const unsigned k = row * kLogoColumns + column;
    // No wrap here, unlike logoPose: shapeIndex must stay below 5.
    const LogoPoint& a = shapes[shapeIndex][k];
    const LogoPoint& b = shapes[nextIndex()][k];
    const double t = progress;
    return {(1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y, (1 - t) * a.z + t * b.z};
}

} // namespace morvik
