/*
 * Draws the small shape that marks a cell value, and names it. The index is first wrapped into the
 * table's range. drawSymbol then builds a path in units of the radius around the centre, and for
 * all but the crescent a shared fill at the end paints it. That fill follows the even-odd rule,
 * where ground covered twice becomes a hole: the ring relies on this, and crossing bars are filled
 * one at a time because of it.
 */
#include "art/symbols.h"

#include <cmath>

namespace art {
namespace {

// Leaves a closed path for the caller to fill. Angles run counter-clockwise from the right, hence
// the minus on y, which grows downward in cairo. Four corners from 90 degrees fall at 90, 180, 270
// and 360: a square on its tip.
void polygon(cairo_t* cr, double cx, double cy, double radius, int corners, double startDegrees) {
    for (int i = 0; i < corners; ++i) {
        const double a = (startDegrees + 360.0 * i / corners) * M_PI / 180.0;
        const double x = cx + radius * std::cos(a), y = cy - radius * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void bar(cairo_t* cr, double x, double y, double w, double h) { roundedRect(cr, x, y, w, h, std::min(w, h) * 0.3); }

} // namespace

const char* symbolName(int index) {
    static const char* const names[kSymbolCount] = {"circle", "triangle", "square",  "diamond", "star",
                                                    "plus",   "ring",     "hexagon", "crescent", "chevron",
                                                    "cross",  "two bars", "three dots", "heart"};
    // The % operator keeps the sign of a negative index, so 14 is added and the remainder taken
    // again: -1 gives 13, the heart, and 14 gives 0.
    return names[((index % kSymbolCount) + kSymbolCount) % kSymbolCount];
}

void drawSymbol(cairo_t* cr, int index, double cx, double cy, double r, const Rgb& colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    switch (((index % kSymbolCount) + kSymbolCount) % kSymbolCount) {
    case 0: cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI); break;
    case 1: polygon(cr, cx, cy + r * 0.12, r * 0.98, 3, 90); break;
    case 2: roundedRect(cr, cx - r * 0.7, cy - r * 0.7, r * 1.4, r * 1.4, r * 0.12); break;
    case 3: polygon(cr, cx, cy, r * 0.98, 4, 90); break;
    case 4:
        for (int i = 0; i < 10; ++i) {
            const double a = (90 + 36.0 * i) * M_PI / 180.0, rr = i % 2 ? r * 0.42 : r;
            const double x = cx + rr * std::cos(a), y = cy + r * 0.06 - rr * std::sin(a);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        break;
    case 5:
        // Filled before the level bar is added, since in one even-odd path their crossing would be
        // left empty.
        bar(cr, cx - r * 0.25, cy - r * 0.85, r * 0.5, r * 1.7);
        setColour(cr, colour);
        cairo_fill(cr);
        setColour(cr, colour);
        bar(cr, cx - r * 0.85, cy - r * 0.25, r * 1.7, r * 0.5);
        break;
    case 6:
        cairo_arc(cr, cx, cy, r * 0.82, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r * 0.48, 0, 2 * M_PI);
        break;
    case 7: polygon(cr, cx, cy, r * 0.9, 6, 0); break;
    case 8:
        // Crescent: the big disc less the offset one, drawn through a group so the cut is clean.
        cairo_push_group(cr);
        setColour(cr, colour);
        cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * M_PI);
        cairo_fill(cr);
        // Clearing touches only the group, so what lies behind the symbol survives. Popping the
        // group also brings back the old operator.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_arc(cr, cx + r * 0.4, cy - r * 0.22, r * 0.68, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        cairo_restore(cr);
        return;
    case 9:
        cairo_move_to(cr, cx - r * 0.85, cy + r * 0.05);
        cairo_line_to(cr, cx, cy - r * 0.75);
        cairo_line_to(cr, cx + r * 0.85, cy + r * 0.05);
        cairo_line_to(cr, cx + r * 0.85, cy + r * 0.6);
        cairo_line_to(cr, cx, cy - r * 0.2);
        cairo_line_to(cr, cx - r * 0.85, cy + r * 0.6);
        cairo_close_path(cr);
        break;
    case 10:
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, M_PI / 4);
        bar(cr, -r * 0.24, -r * 0.9, r * 0.48, r * 1.8);
        // The path outlives the restore with its points already turned; only the rotation is
        // undone.
        cairo_restore(cr);
        setColour(cr, colour);
        cairo_fill(cr);
        setColour(cr, colour);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -M_PI / 4);
        bar(cr, -r * 0.24, -r * 0.9, r * 0.48, r * 1.8);
        cairo_restore(cr);
        break;
    case 11:
        bar(cr, cx - r * 0.7, cy - r * 0.8, r * 0.5, r * 1.6);
        cairo_new_sub_path(cr);
        bar(cr, cx + r * 0.2, cy - r * 0.8, r * 0.5, r * 1.6);
        break;
    case 12:
        for (int i = 0; i < 3; ++i) {
            const double a = (90 + 120.0 * i) * M_PI / 180.0;
            // Without a new sub-path cairo would join the dots with lines. Their centres lie about
            // 0.87 r apart and two radii make 0.6 r, so they do not overlap.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + r * 0.5 * std::cos(a), cy - r * 0.5 * std::sin(a) + r * 0.05, r * 0.3, 0, 2 * M_PI);
        }
        break;
    case 13: {
        const double s = r * 0.92;
        cairo_move_to(cr, cx, cy + s * 0.85);
        cairo_curve_to(cr, cx - s * 1.2, cy + s * 0.05, cx - s * 0.75, cy - s * 0.95, cx, cy - s * 0.38);
        cairo_curve_to(cr, cx + s * 0.75, cy - s * 0.95, cx + s * 1.2, cy + s * 0.05, cx, cy + s * 0.85);
        cairo_close_path(cr);
        break;
    }
    }
    setColour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace art
