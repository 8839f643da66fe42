#include "art/font_sheet.h"

#include "art/paint.h"

#include <algorithm>
#include <string>

namespace art {

const char* const kFontGridRows[8] = {"ABCDEFGH", "IJKLMNOP", "QRSTUVWX", "YZ012345",
                                      "6789,.;:", "-_?!/+()", "abcdefgh", "ijklmno "};

void writeFontSheet(const std::filesystem::path& file) {
    constexpr int kCell = 64, kSide = 8 * kCell;
    // Ink stays two pixels inside the middle half, so linear filtering never reaches the
    // neighbouring glyph either.
    constexpr double kInkWidth = kCell / 2.0 - 4;
    constexpr double kBaseline = 47, kSize = 46, kSqueeze = 0.66;
    Canvas c(kSide, kSide, Channels::Rgba);
    cairo_t* cr = c.cr();
    selectFace(cr, Face::SansBold, kSize);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            const char ch[2] = {kFontGridRows[row][col], 0};
            if (ch[0] == ' ') continue;
            cairo_text_extents_t e;
            cairo_text_extents(cr, ch, &e);
            const double squeeze = std::min(kSqueeze, kInkWidth / std::max(1.0, e.width));
            cairo_save(cr);
            const double cellX = col * kCell, cellY = row * kCell;
            // Centre the ink in the cell, narrowed by the squeeze.
            cairo_translate(cr, cellX + kCell / 2.0, cellY + kBaseline);
            cairo_scale(cr, squeeze, 1);
            cairo_move_to(cr, -(e.x_bearing + e.width / 2), 0);
            setColour(cr, {0, 0, 0});
            cairo_show_text(cr, ch);
            cairo_restore(cr);
        }
    c.save(file);
}

} // namespace art
