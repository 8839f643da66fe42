// Colour files ("boje.dat").
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "core/colour.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<morvik::Colour> colours = morvik::readColourFile(in);
    // Every colour needs at least three digits and two separators of the input.
    if (colours.size() * 5 > size) __builtin_trap();
    for (const morvik::Colour& c : colours)
        if (c.alpha != 255) __builtin_trap();
    return 0;
}
