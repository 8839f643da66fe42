// The game code reader: a code typed by a player or given on the command line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_code.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<morvik::GameDesc> desc = morvik::parseGameCode(text);
    if (!desc) return 0;
    // Whatever is read as a code names a board the game offers, and writes back to a code that
    // reads as the same description.
    const std::string code = morvik::gameCode(*desc);
    if (code.size() != 11) __builtin_trap();
    const std::optional<morvik::GameDesc> again = morvik::parseGameCode(code);
    if (!again || !(*again == *desc)) __builtin_trap();
    return 0;
}
