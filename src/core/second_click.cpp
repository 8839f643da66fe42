#include "core/second_click.h"

namespace morvik {

bool SecondClick::armed(std::int64_t nowMs) const {
    // A clock that went back (never expected) disarms rather than confirms.
    return armedAt && nowMs >= *armedAt && nowMs - *armedAt <= kWindowMs;
}

bool SecondClick::click(std::int64_t nowMs) {
    if (armed(nowMs)) {
        armedAt.reset();
        return true;
    }
    armedAt = nowMs;
    return false;
}

} // namespace morvik
