#include "render/frame_pacer.h"

#include <cmath>

namespace morvik {

FramePacer::FramePacer(double framesPerSecond)
    : periodUs(static_cast<std::int64_t>(std::ceil(1e6 / (framesPerSecond > 0 ? framesPerSecond : 60.0)))) {}

void FramePacer::frameDrawn(std::int64_t now) {
    // On cadence (or a little late): the next slot follows the last one. After a pause the
    // cadence starts again from this frame.
    if (now - deadline < periodUs)
        deadline += periodUs;
    else
        deadline = now + periodUs;
}

} // namespace morvik
