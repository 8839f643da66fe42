#include "core/game_type.h"

namespace morvik {

std::string gameTypeName(std::int32_t type) {
    switch (type) {
    case BASIC: return "BASIC";
    case FIXED: return "FIXED";
    case HIDDEN: return "HIDDEN";
    case ZEN: return "ZEN";
    default: return "";
    }
}

bool isGameType(long value) { return value == BASIC || value == FIXED || value == HIDDEN || value == ZEN; }

std::optional<std::int32_t> gameTypeNamed(std::string_view name) {
    for (std::int32_t type : {BASIC, FIXED, HIDDEN, ZEN})
        if (gameTypeName(type) == name) return type;
    return std::nullopt;
}

} // namespace morvik
