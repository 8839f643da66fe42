#pragma once

#include <cstdint>
#include <string>

namespace morvik {

// Stored as its raw value in saved games, so a value without a name can occur.
enum GameType : std::int32_t { BASIC = 0, FIXED = 3, HIDDEN = 4, ZEN = 5 };

// "BASIC", "FIXED", "HIDDEN", "ZEN"; empty for a value without a name.
std::string gameTypeName(std::int32_t type);
bool isGameType(long value);

} // namespace morvik
