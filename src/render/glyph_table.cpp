#include "render/glyph_table.h"

#include <algorithm>

namespace morvik {

namespace {

// "font.png" read from its top row down; the top row is grid row 7.
constexpr std::array<const char*, 8> kRowsFromTop = {
    "ABCDEFGH", "IJKLMNOP", "QRSTUVWX", "YZ012345", "6789,.;:", "-_?!/+()", "abcdefgh", "ijklmno ",
};
constexpr double kCell = 0.125;

} // namespace

GlyphCoords GlyphCell(char ch) {
    for (int top = 0; top < 8; ++top)
        for (int c = 0; c < 8; ++c)
            if (kRowsFromTop[top][c] == ch) return {(7 - top) * kCell, c * kCell};
    return {0.0, 0.0};
}

std::vector<GlyphVertex> stringQuads(const std::string& text) {
    std::vector<GlyphVertex> quads;
    quads.reserve(text.size() * 4);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto [t, s] = GlyphCell(text[k]);
        const double x = 0.5 * double(k);
        quads.push_back({x, 0, s, t});
        quads.push_back({x + 1, 0, s + kCell, t});
        quads.push_back({x + 1, 1, s + kCell, t + kCell});
        quads.push_back({x, 1, s, t + kCell});
    }
    return quads;
}

double stringInkEnd(const std::string& text) {
    double end = 0;
    // For "AB" the largest x is 1.5, which gives 1.0.
    for (const GlyphVertex& v : stringQuads(text)) end = std::max(end, v.x - 0.5);
    return end;
}

} // namespace morvik
