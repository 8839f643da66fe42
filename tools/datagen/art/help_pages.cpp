#include "art/help_pages.h"

#include "art/colours.h"
#include "art/help_boards.h"
#include "art/layout.h"
#include "art/panels.h"
#include "art/pieces.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace art {
namespace {

namespace fs = std::filesystem;

// A board as the game shows it: each place's tile tinted with the line of the goal it belongs
// to, the cell on it drawn with its own colour and symbol, the free cell as the yin-yang.
void miniBoard(cairo_t* cr, const morvik::Matrix& goal, const morvik::Matrix& board, double x, double y, double side) {
    const int n = static_cast<int>(board.size());
    const double cell = side / n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int v = board.cell(r, c);
            drawTile(cr, x + c * cell, y + r * cell, cell, cellColour(n, goal.cell(r, c)));
            if (v == 0) drawYinYang(cr, x + (c + 0.5) * cell, y + (r + 0.5) * cell, cell * 0.4);
            else drawCell(cr, x + c * cell + cell * 0.08, y + r * cell + cell * 0.08, cell * 0.84, cellColour(n, v), v - 1);
        }
}

// A dashed curve from (x0, y0) to (x1, y1) through two control points, ending in an arrow head
// at (x1, y1) pointing at `angle` degrees: a cell leaving one edge and coming back at the other.
void wrapCurve(cairo_t* cr, double x0, double y0, double c1x, double c1y, double c2x, double c2y, double x1, double y1,
               double angle) {
    cairo_set_line_width(cr, 2.5);
    setColour(cr, palette::inkSoft);
    const double dash[] = {5, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, x1, y1);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    const double a = angle * M_PI / 180;
    cairo_move_to(cr, x1 + 8 * std::cos(a), y1 + 8 * std::sin(a));
    cairo_line_to(cr, x1 + 8 * std::cos(a + 2.5), y1 + 8 * std::sin(a + 2.5));
    cairo_line_to(cr, x1 + 8 * std::cos(a - 2.5), y1 + 8 * std::sin(a - 2.5));
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The width follows the label: its text plus 0.6 of the height. The Keys diagram repeats this sum
// to place the caps, so both must change together.
void keyCap(cairo_t* cr, const std::string& label, double x, double y, double h) {
    const double w = textWidth(cr, label, Face::SansBold, h * 0.45) + h * 0.6;
    // Set two units lower than the cap's face, so a strip of it shows below as the key's edge.
    fillRounded(cr, x, y + 2, w, h, 6, palette::rule);
    fillRounded(cr, x, y, w, h - 1, 6, palette::card);
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 2, 6);
    setColour(cr, palette::rule);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    textInBox(cr, label, x, y, w, h, Face::SansBold, h * 0.45, palette::ink);
}

// The width w is a fifth of the panel, cut to a whole number, so five buttons may fall a few
// pixels short of it. The next arrow is shifted by that remainder: for a button starting at 4 * w
// it lands on panel.w - 20, where writePage draws its own.
void writePageButtons(const fs::path& dir, int w, int h) {
    // Drawn by plain buttons, bottom-up: stored upside down (the arrows are symmetric anyway).
    for (bool next : {false, true}) {
        Canvas c(w, h, Channels::Rgba);
        cairo_t* cr = c.cr();
        // The page's text starts 28 pixels in from either edge: the lit button stays in that
        // strip, over the arrow the page draws there, and only washes faintly toward the text.
        const double edge = next ? w - 20 + (panelLayout().panel.w - 5 * w) : 16;
        // Runs from the button's outer edge to 40 percent of its width and ends fully transparent.
        // Cairo carries the end colour on beyond that point, so the rest of the button stays
        // clear.
        cairo_pattern_t* g = cairo_pattern_create_linear(next ? w : 0, 0, next ? w * 0.6 : w * 0.4, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, palette::gold.r, palette::gold.g, palette::gold.b, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, palette::gold.r, palette::gold.g, palette::gold.b, 0.0);
        roundedRect(cr, 2, 2, w - 4, h - 4, 10);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference until the source changes, so this one has to be
        // dropped here.
        cairo_pattern_destroy(g);
        cairo_arc(cr, edge, h / 2.0, 12, 0, 2 * M_PI);
        setColour(cr, palette::gold);
        cairo_fill(cr);
        arrow(cr, edge, h / 2.0, 10, 2.5, next ? 0 : 180, palette::ink);
        c.save(dir / (next ? "next.png" : "prev.png"), Orientation::FlippedVertically);
    }
    Canvas x(64, 64, Channels::Rgba);
    cairo_arc(x.cr(), 32, 32, 26, 0, 2 * M_PI);
    setColour(x.cr(), palette::gold);
    cairo_fill(x.cr());
    cairo_move_to(x.cr(), 22, 22);
    cairo_line_to(x.cr(), 42, 42);
    cairo_move_to(x.cr(), 42, 22);
    cairo_line_to(x.cr(), 22, 42);
    setColour(x.cr(), palette::ink);
    cairo_set_line_width(x.cr(), 5);
    cairo_stroke(x.cr());
    x.save(dir / "exit.png", Orientation::FlippedVertically);
}

// Which page-turning arrows a page shows: none on a single page, no "next" on the last.
struct PageTurns {
    bool back = false, forward = false;
    bool any() const { return back || forward; }
};

// Draws one page from the top down, with y as the baseline of the next text line. Text is not cut
// at the bottom: a long topic first loses its diagram, then runs on toward the hint line.
void writePage(const fs::path& file, const HelpTopic& topic, const std::string& pageTag, PageTurns turns) {
    const bool edgeHints = turns.any();
    const Rect panel = panelLayout().panel;
    Canvas c(panel.w, panel.h, Channels::Rgba);
    cairo_t* cr = c.cr();
    panelCard(cr, panel.w, panel.h);
    // The further 4 units on the right match the right ends of the page tag and the rule under the
    // title.
    const double margin = 28, width = panel.w - 2 * margin - 4;
    text(cr, topic.title, margin, 46, Face::SansBold, 22, palette::ink);
    if (!pageTag.empty()) text(cr, pageTag, panel.w - margin - 4, 44, Face::Sans, 13, palette::inkSoft, Align::Right);
    cairo_move_to(cr, margin, 58.5);
    cairo_line_to(cr, panel.w - margin - 4, 58.5);
    setColour(cr, palette::gold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    double y = 84;
    for (const auto& paragraph : topic.paragraphs) {
        for (const auto& line : wrapText(cr, paragraph, width, Face::Sans, 14.5)) {
            text(cr, line, margin, y, Face::Sans, 14.5, palette::ink);
            y += 19.5;
        }
        y += 8;
    }
    // Pages with arrows keep 40 units free at the bottom for the line that explains them, others
    // 22.
    const double bottom = panel.h - (edgeHints ? 40 : 22);
    // The diagram takes what the text left over, and is dropped when that is 80 units or less, too
    // little to read it in.
    if (bottom - y > 80) drawDiagram(cr, topic.diagram, margin, y + 4, width, bottom - y - 4);
    if (edgeHints) {
        if (turns.back) arrow(cr, 16, panel.h / 2.0, 10, 2.5, 180, palette::gold);
        if (turns.forward) arrow(cr, panel.w - 20, panel.h / 2.0, 10, 2.5, 0, palette::gold);
        const char* how = turns.back && turns.forward ? "click the arrows at the edges to turn the page"
                          : turns.forward             ? "click the arrow at the right edge for the next page"
                                                      : "the last page: click the left arrow to go back";
        text(cr, how, panel.w / 2.0, panel.h - 20, Face::Sans, 12, palette::inkSoft, Align::Centre);
    }
    c.save(file);
}

} // namespace

// Fills each line with as many words as fit and starts a new one at the word that would go over.
// Runs of white space count as one space. A single word wider than the width is not split but gets
// a line of its own, and text without words gives no lines.
std::vector<std::string> wrapText(cairo_t* cr, const std::string& s, double width, Face face, double size) {
    std::vector<std::string> lines;
    std::istringstream words(s);
    std::string word, line;
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && textWidth(cr, candidate, face, size) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void drawDiagram(cairo_t* cr, Diagram diagram, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h / 2;
    switch (diagram) {
    case Diagram::None: break;
    case Diagram::Board: {
        // A shuffled board whose edges join: what leaves the top row at the right comes back
        // at its left, what leaves the right column at the bottom comes back at its top.
        const HelpBoard b = shuffledBoard();
        const double side = std::min(h - 30, w * 0.45), bx = cx - side / 2, by = y + 24;
        miniBoard(cr, b.goal, b.board, bx, by, side);
        const double cell = side / double(b.board.size());
        const double rowY = by + cell / 2, colX = bx + side - cell / 2;
        wrapCurve(cr, bx + side + 2, rowY, bx + side + 40, by - 30, bx - 40, by - 30, bx - 4, rowY, 0);
        wrapCurve(cr, colX, by + side + 2, bx + side + 70, by + side + 20, bx + side + 70, by - 10, colX + cell / 2 + 4,
                  by + cell * 0.2, 180);
        break;
    }
    case Diagram::Goal: {
        // From a shuffled board to its goal: every colour on one straight line through the
        // free cell.
        const HelpBoard b = shuffledBoard();
        const double side = std::min(h, w * 0.45);
        miniBoard(cr, b.goal, b.board, cx - side - 14, cy - side / 2, side);
        arrow(cr, cx, cy, 20, 3, 0, palette::gold);
        miniBoard(cr, b.goal, b.goal, cx + 14, cy - side / 2, side);
        break;
    }
    case Diagram::Move: {
        const double cell = std::min(h * 0.5, w / 6.5);
        const double x0 = cx - 2.5 * cell, y0 = cy - cell * 0.7;
        for (int i = 0; i < 5; ++i) {
            const int v = i == 2 ? 0 : (i * 2) % 6 + 1;
            if (v == 0) drawYinYang(cr, x0 + (i + 0.5) * cell, y0 + cell / 2, cell * 0.38);
            else drawCell(cr, x0 + i * cell, y0, cell, cellColour(5, v), v - 1);
        }
        arrow(cr, cx, y0 + cell + 16, cell * 3, 4, 0, palette::gold);
        // The cell leaving on the right comes back on the left.
        cairo_set_line_width(cr, 2.5);
        setColour(cr, palette::inkSoft);
        const double dash[] = {5, 5};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, x0 + 5 * cell + 6, y0 + cell / 2);
        cairo_curve_to(cr, x0 + 5 * cell + 40, y0 - cell * 0.9, x0 - 40, y0 - cell * 0.9, x0 - 6, y0 + cell / 2);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    }
    case Diagram::Types: {
        // The types in the order the game's tournament plays them, each with its badge letter.
        const auto order = tournamentOrder();
        const double step = w / double(order.size()), r = std::min(h * 0.28, step * 0.3);
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::string name = typeTitle(order[i]);
            drawTypeGlyph(cr, name[0], x + step * (i + 0.5), cy - r * 0.4, r, palette::ink, palette::card);
            text(cr, name, x + step * (i + 0.5), cy + r + 18, Face::SansBold, 14, palette::ink, Align::Centre);
        }
        break;
    }
    case Diagram::Hint: {
        // A board one slide from its goal, and the arrow of the slide that solves it: the top
        // row was moved one cell to the right, so the hint moves it back to the left.
        const HelpBoard b = quickStartBoard();
        const double side = std::min(h, w * 0.45), bx = cx - side - 10, by = cy - side / 2;
        miniBoard(cr, b.goal, b.board, bx, by, side);
        arrow(cr, bx + side * 0.82, by + side / 6, side * 0.62, 6, 180, palette::gold);
        drawBulb(cr, cx + side * 0.5, cy, side * 0.8, palette::gold);
        break;
    }
    case Diagram::Scoring: {
        const char* rows[3] = {"lines", "time bonus", "move bonus"};
        const double widths[3] = {0.8, 0.45, 0.3};
        const double rowH = std::min(28.0, h / 3.5);
        for (int i = 0; i < 3; ++i) {
            const double ry = cy - 1.5 * rowH + i * rowH * 1.15;
            fillRounded(cr, x + 110, ry, (w - 120) * widths[i], rowH * 0.7, rowH * 0.35,
                        i == 0 ? palette::gold : palette::gold.lighter(0.3 + 0.2 * i));
            text(cr, rows[i], x + 100, ry + rowH * 0.55, Face::Sans, 13, palette::ink, Align::Right);
        }
        break;
    }
    case Diagram::Tournament: {
        // The levels in the order the game plays them, numbered as the badge numbers them.
        const auto order = tournamentOrder();
        const double step = w / double(order.size() + 1), r = std::min(h * 0.22, step * 0.3);
        for (std::size_t i = 0; i < order.size(); ++i) {
            const double gx = x + step * (i + 0.5);
            drawTypeGlyph(cr, typeTitle(order[i])[0], gx, cy, r, palette::ink, palette::card);
            text(cr, std::to_string(i + 1) + "/" + std::to_string(order.size()), gx, cy + r + 18, Face::Sans, 12,
                 palette::inkSoft, Align::Centre);
            if (i + 1 < order.size()) arrow(cr, x + step * (i + 1), cy, step * 0.3, 2.5, 0, palette::gold);
        }
        drawTypeGlyph(cr, 'T', x + step * (order.size() + 0.5), cy, r * 1.2, palette::gold, palette::ink);
        break;
    }
    case Diagram::Keys: {
        const char* keys[] = {"F1", "Ctrl+Z", "Ctrl+Y", "Ctrl+R", "Ctrl+Q"};
        const auto keyWidth = [&](const char* k) { return textWidth(cr, k, Face::SansBold, 30 * 0.45) + 30 * 0.6; };
        // The rows the caps take, so the block sits in the middle of its box and stays inside it.
        int rows = 1;
        for (double kx = x; const char* k : keys) {
            if (kx + keyWidth(k) > x + w) kx = x, ++rows;
            kx += keyWidth(k) + 10;
        }
        double kx = x, ky = std::max(y, cy - (rows * 40 - 10) / 2.0);
        for (const char* k : keys) {
            const double kw = keyWidth(k);
            if (kx + kw > x + w) {
                kx = x;
                ky += 40;
            }
            keyCap(cr, k, kx, ky, 30);
            kx += kw + 10;
        }
        break;
    }
    case Diagram::QuickStart: {
        // A 3 x 3 board one slide from its goal; the columns beside it list what the game's
        // own evaluation of that board lists: the colours still to do, and the one lying on a
        // line through the free cell. The labels stand above the columns: the picture keeps a
        // line's room for them inside its own height, however tight its frame.
        const HelpBoard b = quickStartBoard();
        constexpr double labelRoom = 18;
        const int n = static_cast<int>(b.board.size());
        const double side = std::min(h - labelRoom, w * 0.5), col = side / (n + 1);
        const double bx = cx - side / 2, by = cy - side / 2 + labelRoom / 2;
        fillRounded(cr, bx - col - 12, by, col, side, 6, palette::paperDeep);
        fillRounded(cr, bx + side + 12, by, col, side, 6, palette::paperDeep);
        for (std::size_t i = 0; i < b.toDo.size(); ++i)
            drawCell(cr, bx - col - 12, by + side - (i + 1) * col, col, cellColour(n, b.toDo[i]), b.toDo[i] - 1);
        for (std::size_t i = 0; i < b.done.size(); ++i)
            drawCell(cr, bx + side + 12, by + side - (i + 1) * col, col, cellColour(n, b.done[i]), b.done[i] - 1);
        miniBoard(cr, b.goal, b.board, bx, by, side);
        text(cr, "to do", bx - col / 2 - 12, by - 6, Face::Sans, 11, palette::inkSoft, Align::Centre);
        text(cr, "done", bx + side + 12 + col / 2, by - 6, Face::Sans, 11, palette::inkSoft, Align::Centre);
        break;
    }
    }
}

// General pages are numbered from 1 in the order of generalHelp, and the tag and arrows come from
// the same index. The quick start is a single page, so it gets neither tag nor arrows.
void writeHelpPages(const fs::path& tree) {
    const Rect panel = panelLayout().panel;
    const fs::path general = tree / "Help" / "GeneralHelp", context = tree / "Help" / "ContextHelp";
    const auto& pages = generalHelp();
    for (size_t i = 0; i < pages.size(); ++i)
        writePage(general / ("help" + std::to_string(i + 1) + ".png"), pages[i],
                  std::to_string(i + 1) + " / " + std::to_string(pages.size()), {i > 0, i + 1 < pages.size()});
    writePage(context / "help51.png", quickStart(), "", {});
    // Both folders get the full set of buttons, even though the one context page shows no arrows.
    for (const auto& dir : {general, context}) writePageButtons(dir, panel.w / 5, panel.h);
}

} // namespace art
