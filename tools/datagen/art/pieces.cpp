/*
 * Draws the game's small shapes straight onto the caller's cairo context, with measures taken as
 * fractions of the side, radius or size passed in. Layers go down back to front, so the order of
 * fills and strokes decides what stays visible. The cell gets its symbol colour from the contrast
 * choice made here. The yin-yang, lock and bulb save and restore the drawing state, while the
 * cell, tile and type glyph leave their last colour, and in places line width or font, set on the
 * context.
 */
#include "art/pieces.h"

#include "art/symbols.h"

#include <cmath>
#include <string>

namespace art {

// Compares two contrast ratios of the form (lighter + 0.05) / (darker + 0.05), with white's
// luminance being 1. A black ground (l = 0) gives white 1.05 / 0.05 = 21 and ink at most 1, so
// white is returned; a tie also goes to white. The ink formula takes the ground to be lighter than
// the ink.
Rgb symbolInk(const Rgb& on) {
    const double l = on.luminance();
    const double contrastWhite = 1.05 / (l + 0.05);
    const double contrastInk = (l + 0.05) / (palette::ink.luminance() + 0.05);
    return contrastWhite >= contrastInk ? Rgb{1, 1, 1} : palette::ink;
}

void drawCell(cairo_t* cr, double x, double y, double side, const Rgb& colour, int symbolIndex) {
    // The margin m is left on all four sides: a side of 128 gives m = 7.04 and a body s of 113.92.
    // The shadow's offset of up to 0.025 of the side fits inside that margin.
    const double m = side * 0.055, s = side - 2 * m, r = s * 0.18;
    const double x0 = x + m, y0 = y + m;
    // Drop shadow.
    roundedRect(cr, x0 + side * 0.01, y0 + side * 0.025, s, s, r);
    setColour(cr, palette::ink, 0.22);
    cairo_fill(cr);
    // Body with a gentle top light.
    roundedRect(cr, x0, y0, s, s, r);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y0, 0, y0 + s);
    const Rgb top = colour.lighter(0.22), bottom = colour.darker(0.1);
    cairo_pattern_add_color_stop_rgb(body, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(body, 0.55, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(body, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, body);
    // The path is kept because the rim strokes the same outline. The context holds its own
    // reference to the pattern, so it can be destroyed here.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // Thin darker rim.
    setColour(cr, colour.darker(0.35));
    // Below a side of about 56 the scaled width would drop under one unit, so it is held at 1.
    cairo_set_line_width(cr, std::max(1.0, side * 0.018));
    cairo_stroke(cr);
    // Soft gloss across the upper half.
    roundedRect(cr, x0 + s * 0.07, y0 + s * 0.05, s * 0.86, s * 0.36, r * 0.8);
    // The gloss shape ends at 0.41 of s and its gradient reaches zero at 0.42, so the lower edge
    // fades out without a visible line.
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y0, 0, y0 + s * 0.42);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.30);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    // Symbol, with a faint shadow so white symbols stay crisp on light colours.
    const Rgb ink = symbolInk(colour);
    // The red channel tells white from ink in the shadow call below, so palette::ink must keep its
    // red at 0.5 or less.
    const double cx = x + side / 2, cy = y + side / 2, sr = s * 0.3;
    drawSymbol(cr, symbolIndex, cx + side * 0.008, cy + side * 0.014, sr,
               ink.r > 0.5 ? colour.darker(0.45) : colour.lighter(0.4));
    drawSymbol(cr, symbolIndex, cx, cy, sr, ink);
}

void drawYinYang(cairo_t* cr, double cx, double cy, double R) {
    const Rgb light = Rgb::bytes(0xFB, 0xF8, 0xF1), dark = palette::ink;
    cairo_save(cr);
    cairo_arc(cr, cx + R * 0.02, cy + R * 0.05, R, 0, 2 * M_PI);
    setColour(cr, palette::ink, 0.2);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, R, 0, 2 * M_PI);
    setColour(cr, light);
    cairo_fill(cr);
    // The dark half: right half-disc plus the lower small disc, minus the upper small disc.
    cairo_new_path(cr);
    // Angles grow clockwise because y points down. The outer arc runs from the top through the
    // right to the bottom, the next returns to the centre through the right and leaves the lower
    // small disc light, and the last bulges left and makes the upper one dark. Each arc starts
    // where the previous one ended, so no stray joining lines appear.
    cairo_arc(cr, cx, cy, R, -M_PI / 2, M_PI / 2);
    cairo_arc_negative(cr, cx, cy + R / 2, R / 2, M_PI / 2, -M_PI / 2);
    cairo_arc(cr, cx, cy - R / 2, R / 2, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
    setColour(cr, dark);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy - R / 2, R * 0.14, 0, 2 * M_PI);
    setColour(cr, light);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy + R / 2, R * 0.14, 0, 2 * M_PI);
    setColour(cr, dark);
    cairo_fill(cr);
    // Centred on 0.98 R with a width of 0.04 R, the outline covers 0.96 R to R and does not widen
    // the disc.
    cairo_arc(cr, cx, cy, R - R * 0.02, 0, 2 * M_PI);
    setColour(cr, dark);
    cairo_set_line_width(cr, R * 0.04);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawTile(cairo_t* cr, double x, double y, double side, const Rgb& tint) {
    const double b = side * 0.06;
    const Rgb face = Rgb::bytes(0xF4, 0xF4, 0xF4).mix(tint, 0), hi = Rgb{1, 1, 1}, lo = Rgb::bytes(0xCF, 0xCF, 0xCF);
    // Multiplies channel by channel, so a white tint leaves the greys as they are and a coloured
    // one darkens them towards itself.
    auto shade = [&](const Rgb& c) { return Rgb{c.r * tint.r, c.g * tint.g, c.b * tint.b}; };
    cairo_rectangle(cr, x, y, side, side);
    setColour(cr, shade(face));
    cairo_fill(cr);
    // Bevel: light on the top and left, shade on the bottom and right.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + side, y);
    cairo_line_to(cr, x + side - b, y + b);
    cairo_line_to(cr, x + b, y + side - b);
    cairo_line_to(cr, x, y + side);
    cairo_close_path(cr);
    setColour(cr, shade(hi));
    cairo_fill(cr);
    cairo_move_to(cr, x + side, y + side);
    cairo_line_to(cr, x + side, y);
    cairo_line_to(cr, x + side - b, y + b);
    cairo_line_to(cr, x + b, y + side - b);
    cairo_line_to(cr, x, y + side);
    cairo_close_path(cr);
    setColour(cr, shade(lo));
    cairo_fill(cr);
    // The two bevel polygons meet on the diagonal and also cover the middle. This inner square
    // must come after them, leaving a border b wide: 7.68 for a side of 128.
    cairo_rectangle(cr, x + b, y + b, side - 2 * b, side - 2 * b);
    cairo_pattern_t* g = cairo_pattern_create_radial(x + side * 0.4, y + side * 0.35, side * 0.05, x + side / 2,
                                                     y + side / 2, side * 0.7);
    const Rgb c0 = shade(Rgb::bytes(0xFC, 0xFC, 0xFC)), c1 = shade(Rgb::bytes(0xEA, 0xEA, 0xEA));
    cairo_pattern_add_color_stop_rgb(g, 0, c0.r, c0.g, c0.b);
    cairo_pattern_add_color_stop_rgb(g, 1, c1.r, c1.g, c1.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void drawLock(cairo_t* cr, double cx, double cy, double size) {
    const double w = size * 0.7, h = size * 0.52;
    cairo_save(cr);
    cairo_set_line_width(cr, size * 0.12);
    setColour(cr, palette::ink);
    // The half circle passes over the top, and the two legs run down to cy. The body starts
    // slightly above cy and is painted later, so it hides their ends.
    cairo_arc(cr, cx, cy - h * 0.2, w * 0.3, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + w * 0.3, cy);
    cairo_move_to(cr, cx - w * 0.3, cy);
    cairo_line_to(cr, cx - w * 0.3, cy - h * 0.2);
    cairo_stroke(cr);
    roundedRect(cr, cx - w / 2, cy - h * 0.05, w, h, size * 0.08);
    setColour(cr, palette::gold);
    cairo_fill_preserve(cr);
    setColour(cr, palette::goldDeep);
    cairo_set_line_width(cr, size * 0.05);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy + h * 0.35, size * 0.07, 0, 2 * M_PI);
    setColour(cr, palette::ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawBulb(cairo_t* cr, double cx, double cy, double size, const Rgb& colour) {
    cairo_save(cr);
    const double r = size * 0.3;
    // The arc sweeps 252 degrees over the top and leaves the bottom open for the neck; closing the
    // path draws the left side of the neck.
    cairo_arc(cr, cx, cy - size * 0.08, r, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, cx + r * 0.45, cy + size * 0.3);
    cairo_line_to(cr, cx - r * 0.45, cy + size * 0.3);
    cairo_close_path(cr);
    setColour(cr, colour);
    cairo_fill(cr);
    cairo_set_line_width(cr, size * 0.06);
    // With a line width of 0.06 of the size, the two base strokes at 0.37 and 0.45 keep a gap of
    // 0.02 between them.
    cairo_move_to(cr, cx - r * 0.45, cy + size * 0.37);
    cairo_line_to(cr, cx + r * 0.45, cy + size * 0.37);
    cairo_move_to(cr, cx - r * 0.3, cy + size * 0.45);
    cairo_line_to(cr, cx + r * 0.3, cy + size * 0.45);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawTypeGlyph(cairo_t* cr, char type, double cx, double cy, double radius, const Rgb& ring, const Rgb& letter) {
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    setColour(cr, ring);
    cairo_fill(cr);
    const std::string s(1, type);
    // The face must be chosen before measuring, since the extents belong to the current font.
    selectFace(cr, Face::SansBold, radius * 1.25);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    setColour(cr, letter);
    // Centres the letter's inked box, not its advance. With x_bearing 1, width 10, y_bearing -14
    // and height 14, the origin is cx - 6, cy + 7.
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_show_text(cr, s.c_str());
}

} // namespace art
