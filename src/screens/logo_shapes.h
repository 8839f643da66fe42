#pragma once

#include <array>

namespace morvik {

// The morphing logo's geometry: a 24 x 24 sheet of points in five shapes (plane, tube along x,
// ring, ring again, tube along y), each with a pose, and the morph that walks through them.
constexpr unsigned kLogoRows = 24;
constexpr unsigned kLogoColumns = 24;
constexpr unsigned kLogoShapeCount = 5;

struct LogoPoint {
    double x = 0, y = 0, z = 0;
};
using LogoShape = std::array<LogoPoint, kLogoRows * kLogoColumns>;
using LogoShapes = std::array<LogoShape, kLogoShapeCount>;

// Rotation about x and about y in degrees, and the uniform scale.
struct LogoPose {
    double aboutX = 0, aboutY = 0, scale = 1;
};

LogoShapes buildLogoShapes();
LogoPose logoPose(unsigned shapeIndex);

// How far the morph has gone: from shape `shapeIndex` toward the next, `progress` 0 to 1.
struct LogoMorph {
    unsigned shapeIndex = 0;
    double progress = 0;

    // One frame further: 1000 frames from one shape to the next, the fifth back to the first.
    void step();
    // Further by `seconds` of time: the same thousand steps a shape at sixty steps a second,
    // however often the logo is drawn meanwhile.
    void advance(double seconds);
    static constexpr double kStepsPerSecond = 60;
    unsigned nextIndex() const { return (shapeIndex + 1) % kLogoShapeCount; }
    LogoPose pose() const;
    LogoPoint point(const LogoShapes& shapes, unsigned row, unsigned column) const;
};

} // namespace morvik
