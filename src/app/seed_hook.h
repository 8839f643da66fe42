#pragma once

#include <cstdint>
#include <optional>

namespace morvik {

// The value of MORVIK_SEED: a whole number from 0 to 4294967295, nothing else (no sign, no
// spaces, no trailing letters). Anything else is no seed.
std::optional<std::uint32_t> parseSeed(const char* text);

// With MORVIK_SEED set, every new game of this run draws its board from that seed instead of
// the clock's second, so a test that starts the program knows the board it gets. Read once, at
// start-up, before any game starts; a value that is not a seed is reported and ignored.
void installSeedFromEnvironment();

} // namespace morvik
