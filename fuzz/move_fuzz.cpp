// Moves' text: replay files and saved games carry it. Whatever parses writes back as the same
// text, and applies to a board of every size without harm.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/evaluation.h"
#include "core/move.h"
#include "core/new_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto move = morvik::parseMove(text);
    if (!move) return 0;
    if (morvik::moveText(*move) != text) __builtin_trap();
    for (std::uint32_t n : {3u, 13u}) {
        morvik::Matrix board = morvik::goalBoard(n);
        morvik::applyMoveTo(board, *move, morvik::colourGroupsOf(board));
    }
    return 0;
}
