#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvik {

// Stored as its raw value in saved games, so a value without a name can occur.
enum GameType : std::int32_t { BASIC = 0, FIXED = 3, HIDDEN = 4, ZEN = 5 };

// "BASIC", "FIXED", "HIDDEN", "ZEN"; empty for a value without a name.
std::string gameTypeName(std::int32_t type);
bool isGameType(long value);
// The type a name names ("ZEN"); none for anything else.
std::optional<std::int32_t> gameTypeNamed(std::string_view name);

// The board sizes the game offers, smallest first.
inline constexpr std::array<std::uint32_t, 5> kBoardSizes{3, 5, 7, 11, 13};

// How many places of a HIDDEN board are covered. The covers belong to the places, not to the
// cells on them: a cell that moves onto a covered place is covered, and they stay on the
// solved board.
// FIXED and ZEN lock the free cell's row and column (and so the whole board's drag).
inline constexpr bool locksFreeCellLines(std::int32_t type) { return type == FIXED || type == ZEN; }

inline constexpr std::uint32_t hiddenPlaceCount(std::uint32_t boardSize) { return boardSize > 1 ? boardSize - 1 : 0; }

} // namespace morvik
