/*
 * Provides board colours from two sources: text parsed line by line, and fixed tables chosen by
 * board size. Both return a plain list whose positions carry the meaning, so the order of entries
 * matters.
 */
#include "core/colour.h"

#include <sstream>
#include <string>

namespace morvik {

std::vector<Colour> readColourFile(std::istream& in) {
    std::vector<Colour> colours;
    std::string line;
    while (std::getline(in, line)) {
        // Without a "#", find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream numbers(line);
        long r = 0, g = 0, b = 0;
        // Stops at the first incomplete triple or non-number, dropping the rest of the line: "10
        // 20 30 40 50" gives one colour. A number such as 300 is stored as 44.
        while (numbers >> r >> g >> b)
            colours.push_back({static_cast<std::uint8_t>(r & 0xff), static_cast<std::uint8_t>(g & 0xff),
                               static_cast<std::uint8_t>(b & 0xff), 255});
    }
    return colours;
}

std::vector<Colour> builtInColours(std::uint32_t boardSize) {
    using C = Colour;
    // Each table holds boardSize + 2 entries, so size 3 has five.
    switch (boardSize) {
    case 3:
        return {C{255, 255, 255}, C{236, 204, 4}, C{76, 116, 116}, C{180, 180, 180}, C{60, 108, 36}};
    case 5:
        return {C{255, 255, 255}, C{79, 127, 31}, C{238, 176, 41}, C{30, 43, 121},
                C{75, 159, 223},  C{161, 78, 36}, C{30, 19, 15}};
    case 7:
        return {C{255, 255, 255}, C{106, 97, 150}, C{220, 199, 240}, C{231, 92, 33}, C{238, 17, 122},
                C{254, 177, 1},   C{157, 141, 63}, C{72, 60, 38},    C{121, 206, 64}};
    case 11:
        return {C{255, 255, 255}, C{132, 142, 167}, C{248, 231, 167}, C{225, 198, 80}, C{161, 34, 15},
                C{152, 208, 245}, C{222, 133, 3},   C{56, 89, 124},   C{181, 145, 83}, C{106, 78, 75},
                C{230, 204, 230}, C{247, 96, 77},   C{73, 121, 21}};
    case 13:
        return {C{255, 255, 255}, C{132, 142, 167}, C{248, 231, 185}, C{225, 198, 80}, C{161, 34, 15},
                C{152, 208, 245}, C{222, 133, 3},   C{56, 89, 124},   C{181, 145, 83}, C{106, 78, 75},
                C{230, 204, 230}, C{247, 96, 77},   C{73, 121, 21},   C{227, 162, 142}, C{231, 249, 199}};
    default:
        return {};
    }
}

} // namespace morvik
