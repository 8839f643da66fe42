#include "core/counters.h"

#include <algorithm>
#include <limits>

namespace morvik {

namespace {
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
}

std::int64_t storedCount(std::int64_t stored) { return std::max<std::int64_t>(stored, 0); }

std::int64_t countUp(std::int64_t count) { return count >= kLargest ? kLargest : storedCount(count) + 1; }

std::int64_t countSum(std::int64_t a, std::int64_t b) {
    a = storedCount(a);
    b = storedCount(b);
    return a > kLargest - b ? kLargest : a + b;
}

std::int64_t averageAfter(std::int64_t average, std::int64_t games, std::int32_t score) {
    // Every score is an int32, so is every average of them.
    average = std::clamp<std::int64_t>(average, std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max());
    if (games <= 1) return score;
    // (games - 1) * average needs more than 64 bits once the count is large.
    const __int128 sum = static_cast<__int128>(games - 1) * average + score;
    return static_cast<std::int64_t>(sum / games);
}

} // namespace morvik
