#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace morvik {

// The pieces of the game's own one-line stored forms (the history, the records). Their text
// comes from a file a player can edit, so every piece is read strictly: anything else than
// what the game writes is no value at all.

// The words of a line, split at single spaces; an empty word (two spaces, a leading or
// trailing space) is kept as one, so that such a line reads as damaged.
std::vector<std::string_view> storedWords(std::string_view line);
// A whole number written in plain decimal digits (a '-' before them for a negative one)
// between low and high; none for anything else: no sign '+', no spaces, no leading zeros
// beyond "0" itself, nothing after the digits.
std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t low, std::int64_t high);

} // namespace morvik
