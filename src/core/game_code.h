#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_desc.h"

namespace morvik {

// A game's code: its description in nine symbols a player can read aloud, write down and type
// on another machine to get the very same board. It is written in three groups joined by "-",
// for example "K7Q-M4X-R9T".
//
// The symbols are the digits 2 to 9 and the letters without I, L and O: nothing in the set can
// be read as another (0 and O, 1, I and L are all left out). Eight symbols hold the size, the
// type, the tournament level and the seed as one number in base 31; the ninth is a check
// symbol, the position-weighted sum of the eight modulo 31. Because 31 is prime, any one
// symbol typed wrong and any two neighbours swapped give a string that is not a code, rather
// than the code of another board.
inline constexpr std::size_t kGameCodeSymbols = 9;

// The code of a description; empty for one no code can name (a size the game does not offer, a
// type without a name, a tournament level past the fourth).
std::string gameCode(const GameDesc& desc);

// The description a code names. Case, blanks and the groups' hyphens are ignored, so a code
// read aloud and typed as heard is read; anything else (a wrong symbol, a wrong length, a
// failed check) is no code.
std::optional<GameDesc> parseGameCode(std::string_view text);

} // namespace morvik
