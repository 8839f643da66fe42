#pragma once

#include <cstdint>

namespace morvik {

// The statistics' arithmetic. Counters come from a file a player can edit: a count is never
// below zero, saturates at its largest value instead of wrapping round, and the average of the
// scores stays between the scores it averages, whatever the file held.

// A count as read: a negative one (a damaged file) counts as none.
std::int64_t storedCount(std::int64_t stored);
// One more, staying at the largest value once there.
std::int64_t countUp(std::int64_t count);
// The sum of two counts, staying at the largest value.
std::int64_t countSum(std::int64_t a, std::int64_t b);
// The running average after one more game of that score (a loss scores 0): `games` counts the
// games with this one. The stored average is first brought into the scores' range.
std::int64_t averageAfter(std::int64_t average, std::int64_t games, std::int32_t score);

} // namespace morvik
