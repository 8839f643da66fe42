#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/clock.h"

namespace morvik {

// The value of MORVIK_SEED: a whole number from 0 to 4294967295, nothing else (no sign, no
// spaces, no trailing letters). Anything else is no seed.
std::optional<std::uint32_t> parseSeed(const char* text);

// With MORVIK_SEED set, the clock the game is to read instead of the system's: every new game of
// the run draws its board from that seed instead of the clock's second, so a test that starts
// the program knows the board it gets. Read once, at start-up, before any game starts; a value
// that is not a seed is reported and ignored (null: the system clock stays).
std::unique_ptr<Clock> clockFromEnvironment();

} // namespace morvik
