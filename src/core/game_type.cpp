/*
 * Maps stored type numbers to names and tells real types from strays: 1 and 2 lie within the
 * range, yet isGameType refuses them.
 */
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

} // namespace morvik
