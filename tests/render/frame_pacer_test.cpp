// Frames are spaced at the display rate whatever the timer and the requests do.
#include <gtest/gtest.h>

#include "render/frame_pacer.h"

namespace morvik {
namespace {

// Draws whenever a frame is due, polling every `stepUs` for `spanUs`, starting at `start`.
int framesDrawn(FramePacer& pacer, std::int64_t start, std::int64_t spanUs, std::int64_t stepUs) {
    int frames = 0;
    for (std::int64_t now = start; now < start + spanUs; now += stepUs)
        if (pacer.frameDue(now)) {
            pacer.frameDrawn(now);
            ++frames;
        }
    return frames;
}

TEST(FramePacerTest, NeverMoreThanTheRateAndKeepsItWhenTicksAreLate) {
    struct Case {
        std::int64_t stepUs;
        int atLeast;
    };
    // Polled finely the cadence holds exactly; a timer that fires 7 ms apart gets what it can.
    for (const Case& c : {Case{100, 60}, Case{1000, 59}, Case{7000, 50}, Case{20000, 50}}) {
        FramePacer pacer(60);
        const int frames = framesDrawn(pacer, 1'000'000, 1'000'000, c.stepUs);
        EXPECT_LE(frames, 61) << c.stepUs;
        EXPECT_GE(frames, c.atLeast) << c.stepUs;
    }
}

TEST(FramePacerTest, AfterAPauseTheNextFrameIsDueAtOnce) {
    FramePacer pacer(60);
    ASSERT_TRUE(pacer.frameDue(100'000));
    pacer.frameDrawn(100'000);
    EXPECT_FALSE(pacer.frameDue(110'000));
    EXPECT_TRUE(pacer.frameDue(100'000 + pacer.periodUs));
    EXPECT_TRUE(pacer.frameDue(5'000'000));
    EXPECT_EQ(pacer.nextFrameAt(5'000'000), 5'000'000);
}

} // namespace
} // namespace morvik
