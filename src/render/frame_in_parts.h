#pragma once

#include <cstddef>
#include <cstdint>

#include "core/clock.h"

namespace morvik {

// A canvas's first frame drawn a part at a time over turns of the main loop. With no shader
// cache a software renderer makes a program for every new combination of state and picture at
// its first draw, hundreds of milliseconds for a whole frame; a part at a time, no turn of the
// main loop waits long, and nothing is presented until the whole frame is drawn.
struct FrameInParts {
    // How long one turn of the main loop goes on drawing parts.
    static constexpr std::int64_t kBudgetMicros = 20'000;

    // Draws the parts not drawn yet, in order, while this turn's budget lasts (at least one);
    // true once all `total` are drawn.
    template <class DrawPart> bool drawMore(std::size_t total, DrawPart&& drawPart) {
        const std::int64_t started = steadyMicros();
        while (done < total && steadyMicros() - started < kBudgetMicros) drawPart(done++);
        return done == total;
    }

    std::size_t done = 0;
};

} // namespace morvik
