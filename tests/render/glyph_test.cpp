// The bitmap font's glyph table and the quads a string becomes.
#include <gtest/gtest.h>

#include "render/glyph_table.h"

namespace morvik {
namespace {

TEST(GlyphTable, GridCellsAndTheirCorners) {
    struct Case {
        char ch;
        double t, s;
    };
    for (const Case& c : {Case{'A', 0.875, 0}, Case{'H', 0.875, 0.875}, Case{' ', 0, 0.875}, Case{'i', 0, 0},
                          Case{'0', 0.5, 0.25}, Case{')', 0.25, 0.875}, Case{'o', 0, 0.75}}) {
        const auto [t, s] = GlyphCell(c.ch);
        EXPECT_DOUBLE_EQ(t, c.t) << c.ch;
        EXPECT_DOUBLE_EQ(s, c.s) << c.ch;
    }
}

TEST(GlyphTable, CharactersWithoutGlyphAreDrawnAsIAndAskingAgainGivesTheSame) {
    for (char ch : {'p', 'z', '#', '\0', static_cast<char>(0xE9)}) {
        EXPECT_EQ(GlyphCell(ch), GlyphCell('i')) << int(ch);
        EXPECT_EQ(GlyphCell(ch), GlyphCell(ch)) << int(ch);
    }
    // A character without a glyph asked for first leaves the grid's cells where they are.
    EXPECT_DOUBLE_EQ(GlyphCell('A').first, 0.875);
}

TEST(GlyphTable, StringsAdvanceHalfACellPerCharacter) {
    EXPECT_TRUE(stringQuads("").empty());
    const auto quads = stringQuads("00:01:02");
    ASSERT_EQ(quads.size(), 8u * 4u);
    // With the caller's quarter-unit shift the first runs from -0.25 to 0.75 and the last
    // from 3.25 to 4.25.
    EXPECT_DOUBLE_EQ(quads.front().x - 0.25, -0.25);
    EXPECT_DOUBLE_EQ(quads[1].x - 0.25, 0.75);
    EXPECT_DOUBLE_EQ(quads[28].x - 0.25, 3.25);
    EXPECT_DOUBLE_EQ(quads[29].x - 0.25, 4.25);
    const auto a = stringQuads("A");
    EXPECT_DOUBLE_EQ(a[0].s, 0);
    EXPECT_DOUBLE_EQ(a[0].t, 0.875);
    EXPECT_DOUBLE_EQ(a[2].s, 0.125);
    EXPECT_DOUBLE_EQ(a[2].t, 1.0);
    EXPECT_DOUBLE_EQ(a[2].y, 1.0);
}

} // namespace
} // namespace morvik
