// The morphing logo's shapes, poses and morph.
#include "screens/logo_shapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvik {
namespace {

TEST(LogoShapes, CornersOfEachShape) {
    const LogoShapes shapes = buildLogoShapes();
    const auto at = [&](unsigned shape, unsigned i, unsigned j) { return shapes[shape][i * kLogoColumns + j]; };
    // Plane: row i runs along x, column j along y, from -1 to 1.
    EXPECT_DOUBLE_EQ(at(0, 0, 0).x, -1);
    EXPECT_DOUBLE_EQ(at(0, 23, 23).y, 1);
    EXPECT_DOUBLE_EQ(at(0, 7, 9).z, 0);
    // Tube along x: a circle of radius 0.2 around the x axis.
    for (unsigned j = 0; j < kLogoColumns; ++j) {
        const LogoPoint p = at(1, 5, j);
        EXPECT_NEAR(std::hypot(p.y, p.z), 0.2, 1e-12);
        EXPECT_DOUBLE_EQ(p.x, at(0, 5, j).x);
    }
    // Ring: every point 0.2 from the circle of radius 0.4 in the x-z plane.
    for (unsigned i = 0; i < kLogoRows; i += 5)
        for (unsigned j = 0; j < kLogoColumns; j += 3) {
            const LogoPoint p = at(2, i, j);
            EXPECT_NEAR(std::hypot(std::hypot(p.x, p.z) - 0.4, p.y), 0.2, 1e-12);
        }
    // Tube along y: radius 0.4 around the y axis.
    const LogoPoint t = at(4, 11, 4);
    EXPECT_NEAR(std::hypot(t.x, t.z), 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(t.y, at(0, 11, 4).y);
    // Shapes 2 and 3 are the same points: between them only the pose changes.
    for (unsigned k = 0; k < kLogoRows * kLogoColumns; ++k) {
        EXPECT_EQ(shapes[2][k].x, shapes[3][k].x);
        EXPECT_EQ(shapes[2][k].z, shapes[3][k].z);
    }
}

TEST(LogoShapes, MorphWalksThroughTheShapesAndBack) {
    LogoMorph morph;
    morph.shapeIndex = 3;
    const LogoPose start = morph.pose();
    EXPECT_DOUBLE_EQ(start.aboutX, 60);
    EXPECT_DOUBLE_EQ(start.aboutY, -75);
    EXPECT_DOUBLE_EQ(start.scale, 0.85);

    LogoMorph half;
    half.shapeIndex = 4;
    half.progress = 0.5;
    const LogoPose between = half.pose();  // halfway from the y tube back to the plane
    EXPECT_DOUBLE_EQ(between.aboutX, 15);
    EXPECT_DOUBLE_EQ(between.aboutY, -22.5);
    EXPECT_DOUBLE_EQ(between.scale, 0.95);
    const LogoShapes shapes = buildLogoShapes();
    const LogoPoint mid = half.point(shapes, 11, 4);
    const LogoPoint tube = shapes[4][11 * kLogoColumns + 4], plane = shapes[0][11 * kLogoColumns + 4];
    EXPECT_DOUBLE_EQ(mid.x, 0.5 * tube.x + 0.5 * plane.x);

    LogoMorph walk;
    int changes = 0, frames = 0;
    unsigned last = walk.shapeIndex;
    while (frames < 6000) {
        walk.step();
        ++frames;
        if (walk.shapeIndex != last) {
            ++changes;
            EXPECT_EQ(walk.shapeIndex, (last + 1) % kLogoShapeCount);
            EXPECT_EQ(walk.progress, 0);
            last = walk.shapeIndex;
        }
    }
    // About a thousand frames per shape: five changes lead back to the plane.
    EXPECT_GE(changes, 5);
    EXPECT_LE(changes, 6);
    LogoMorph around;
    for (int i = 0; i < 5 * 1001; ++i) around.step();
    EXPECT_EQ(around.shapeIndex, 0u);
}

TEST(LogoMorph, MovesByTimeTheSameAtAnyFrameRate) {
    // Forty seconds walk past two changes of shape: at 60, 30 or 7 frames a second, or in one
    // jump, the logo stands at the same shape and the same point between shapes.
    LogoMorph reference;
    reference.advance(40.0);
    EXPECT_EQ(reference.shapeIndex, 2u) << "a thousand steps a shape at sixty a second";
    for (const int framesPerSecond : {60, 30, 7}) {
        LogoMorph morph;
        for (int frame = 0; frame < 40 * framesPerSecond; ++frame) morph.advance(1.0 / framesPerSecond);
        EXPECT_EQ(morph.shapeIndex, reference.shapeIndex) << framesPerSecond << " frames a second";
        EXPECT_NEAR(morph.progress, reference.progress, 1e-9) << framesPerSecond << " frames a second";
    }
    LogoMorph still;
    still.advance(0);
    still.advance(-1);
    EXPECT_EQ(still.progress, 0) << "time standing still (or a clock set back) moves nothing";
}

} // namespace
} // namespace morvik
