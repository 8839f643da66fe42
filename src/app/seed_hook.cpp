#include "app/seed_hook.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "core/seeded_clock.h"

namespace morvik {

std::optional<std::uint32_t> parseSeed(const char* text) {
    if (!text || !*text) return std::nullopt;
    std::uint64_t value = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        value = value * 10 + std::uint64_t(*p - '0');
        // Tested after every digit, so value is below 2^32 before each multiplication and cannot
        // overflow: 4294967295 passes, 4294967296 is refused.
        if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::unique_ptr<Clock> clockFromEnvironment() {
    const char* text = std::getenv("MORVIK_SEED");
    if (!text || !*text) return nullptr;
    const std::optional<std::uint32_t> seed = parseSeed(text);
    if (!seed) {
        std::fprintf(stderr, "morvik: MORVIK_SEED=%s is not a whole number from 0 to 4294967295; ignored\n", text);
        return nullptr;
    }
    return std::make_unique<SeededClock>(*seed);
}

} // namespace morvik
