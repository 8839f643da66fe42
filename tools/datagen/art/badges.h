#pragma once

#include <filesystem>

namespace art {

// The game badges: board size and game type ("3b.png"), or size or type with "T" for the
// tournaments ("3T.png", "bT.png").
void writeBadges(const std::filesystem::path& tree);

} // namespace art
