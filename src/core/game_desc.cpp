#include "core/game_desc.h"

#include "core/clock.h"

namespace morvik {

GameDesc freshGameDesc(const Clock& clock, std::uint32_t size, std::int32_t type, std::optional<std::uint32_t> tournamentLevel) {
    // The seed is the clock's second, as it always was: a game started within the same second
    // as another of its size and type is the same game.
    return {size, type, static_cast<std::uint32_t>(clock.nowSeconds()), tournamentLevel};
}

std::string describe(const GameDesc& desc) {
    const std::string name = gameTypeName(desc.type);
    std::string text = std::to_string(desc.size) + ' ' + (name.empty() ? std::to_string(desc.type) : name) + " #" +
                       std::to_string(desc.seed);
    if (desc.tournamentLevel) text += " level " + std::to_string(*desc.tournamentLevel);
    return text;
}

} // namespace morvik
