#include "core/clock.h"

#include <chrono>
#include <ctime>

namespace morvik {

std::int64_t SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::nowSeconds() const { return static_cast<std::int64_t>(std::time(nullptr)); }

// Reads the system clock directly, so a clock installed with setClock does not affect it.
std::int64_t wallClockNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t steadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

const Clock& systemClock() {
    static const SystemClock system;
    return system;
}

} // namespace morvik
