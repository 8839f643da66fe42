#include "art/badges.h"

#include "art/paint.h"
#include "art/pieces.h"

#include <cctype>
#include <string>

namespace art {
namespace {

constexpr int kSide = 128;

// top: the big mark (a size numeral or a type letter); glyphs: the circled letters below it.
void badge(const std::filesystem::path& file, const std::string& top, const std::string& glyphs, bool tournament) {
    Canvas c(kSide, kSide, Channels::Rgba);
    cairo_t* cr = c.cr();
    card(cr, 6, 5, kSide - 14, kSide - 14, 18, tournament ? palette::goldPale : palette::card);
    roundedRect(cr, 11, 10, kSide - 24, kSide - 24, 14);
    setColour(cr, tournament ? palette::gold : palette::rule);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    textInBox(cr, top, 10, 8, kSide - 22, 72, Face::SansBold, 54, palette::ink);
    const double gy = 92, r = 15;
    const double total = glyphs.size() * (2 * r) + (glyphs.size() - 1) * 6;
    double x = (kSide - 8) / 2.0 - total / 2 + r;
    for (char g : glyphs) {
        const bool t = g == 'T';
        drawTypeGlyph(cr, g, x, gy, r, t ? palette::gold : palette::ink, t ? palette::ink : palette::card);
        x += 2 * r + 6;
    }
    c.save(file);
}

} // namespace

void writeBadges(const std::filesystem::path& tree) {
    for (int n : {3, 5, 7, 11, 13}) {
        const std::string size = std::to_string(n);
        for (char type : {'b', 'f', 'h', 'z'})
            badge(tree / (size + type + ".png"), size, std::string(1, char(std::toupper(type))), false);
        badge(tree / (size + "T.png"), size, "T", true);
    }
    for (char type : {'b', 'f', 'h', 'z'})
        badge(tree / (std::string(1, type) + "T.png"), std::string(1, char(std::toupper(type))), "T", true);
    // The FIXED badge with the BASIC mark beside it, kept for older set-ups.
    badge(tree / "3fb.png", "3", "FB", false);
}

} // namespace art
