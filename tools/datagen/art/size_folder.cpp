#include "art/size_folder.h"

#include "art/colours.h"
#include "art/layout.h"
#include "art/paint.h"
#include "art/pieces.h"
#include "art/symbols.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace art {
namespace {

constexpr int kCellPixels = 128;
constexpr int kSizeThreeDetailPixels = 400;

// Cell-like pictures are sampled transposed by the board, so they are stored transposed.
constexpr Orientation kOnBoard = Orientation::Transposed;

void writeColourFile(const std::filesystem::path& file, int n) {
    std::ofstream out(file, std::ios::binary);
    out << "# Colours of the " << n << " x " << n << " board, red green blue: the free cell, then one per colour line\n";
    const auto table = cellColourBytes(n);
    for (size_t v = 0; v < table.size(); ++v) {
        out << table[v][0] << ' ' << table[v][1] << ' ' << table[v][2];
        if (v == 0) out << "   # free cell\n";
        else out << "   # value " << v << ", " << symbolName(int(v) - 1) << "\n";
    }
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writeCellPictures(const std::filesystem::path& dir, int n) {
    for (int v = 1; v <= n + 1; ++v) {
        Canvas c(kCellPixels, kCellPixels, Channels::Rgba);
        drawCell(c.cr(), 0, 0, kCellPixels, cellColour(n, v), v - 1);
        c.save(dir / (std::to_string(v) + ".png"), kOnBoard);
    }
    Canvas yy(kCellPixels, kCellPixels, Channels::Rgba);
    drawYinYang(yy.cr(), kCellPixels / 2.0, kCellPixels / 2.0, kCellPixels * 0.4);
    yy.save(dir / "yyng.png", kOnBoard);
}

void writeTiles(const std::filesystem::path& dir) {
    Canvas t(kCellPixels, kCellPixels, Channels::Rgb);
    drawTile(t.cr(), 0, 0, kCellPixels);
    t.save(dir / "t1.png", kOnBoard);

    // The cover of a hidden cell: the tile with a woven pattern and a question mark, tinted by
    // the board like the tile itself.
    Canvas h(kCellPixels, kCellPixels, Channels::Rgb);
    cairo_t* cr = h.cr();
    drawTile(cr, 0, 0, kCellPixels);
    cairo_save(cr);
    cairo_rectangle(cr, 10, 10, kCellPixels - 20, kCellPixels - 20);
    cairo_clip(cr);
    cairo_set_line_width(cr, 3);
    for (int i = -kCellPixels; i < 2 * kCellPixels; i += 14) {
        cairo_move_to(cr, i, 0);
        cairo_line_to(cr, i + kCellPixels, kCellPixels);
        cairo_move_to(cr, i + kCellPixels, 0);
        cairo_line_to(cr, i, kCellPixels);
    }
    setColour(cr, Rgb::bytes(0xB8, 0xB8, 0xB8), 0.55);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_arc(cr, 64, 64, 28, 0, 2 * M_PI);
    setColour(cr, Rgb::bytes(0xF8, 0xF8, 0xF8));
    cairo_fill_preserve(cr);
    setColour(cr, Rgb::bytes(0x8A, 0x8A, 0x8A));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    textInBox(cr, "?", 36, 36, 56, 56, Face::SansBold, 38, Rgb::bytes(0x70, 0x70, 0x70));
    h.save(dir / "hidden.png", kOnBoard);
}

void writeMarks(const std::filesystem::path& dir, bool withSpare) {
    const double s = kCellPixels;
    auto ring = [&](const char* name, double inset, double width, const Rgb& colour, double alpha, bool dashed) {
        Canvas c(kCellPixels, kCellPixels, Channels::Rgba);
        cairo_t* cr = c.cr();
        roundedRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, (s - 2 * inset) * 0.2);
        if (dashed) {
            const double dash[] = {0.1, 12};
            cairo_set_dash(cr, dash, 2, 0);
        }
        setColour(cr, colour, alpha);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        c.save(dir / name, kOnBoard);
    };
    ring("mark0.png", 6, 4, palette::ink, 0.85, false);   // hover
    ring("mark1.png", 6, 9, palette::gold, 0.95, false);  // drag
    ring("mark2.png", 8, 6, palette::ink, 0.6, true);     // spare: dotted
    if (withSpare) ring("mark00.png", 4, 2, palette::ink, 0.6, false);

    Canvas lock(kCellPixels, kCellPixels, Channels::Rgba);
    cairo_arc(lock.cr(), s - 30, 30, 24, 0, 2 * M_PI);
    setColour(lock.cr(), {1, 1, 1}, 0.92);
    cairo_fill(lock.cr());
    drawLock(lock.cr(), s - 30, 30, 34);
    lock.save(dir / "mark3.png", kOnBoard);
}

void writeMenuFrames(const std::filesystem::path& dir) {
    // Frames laid over the matrix menu's choices. The label of the tile must stay as crisp as
    // when nothing is drawn over it, so they are rings with a transparent inside. The hovered
    // choice is ringed at the tile's edge, the selected one in deeper gold just inside it, so a
    // pointer over the selected choice shows both.
    auto frame = [&](const char* name, double inset, double width, const Rgb& colour) {
        Canvas c(96, 140, Channels::Rgba);
        cairo_t* cr = c.cr();
        roundedRect(cr, inset, inset, 96 - 2 * inset, 140 - 2 * inset, 12);
        setColour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        c.save(dir / name, Orientation::FlippedVertically);
    };
    // Drawn over a 72-pixel-wide tile they stay within its outer 6 pixels, which the labels of
    // the matrix menu leave free.
    frame("mark4.png", 5.5, 4, palette::goldDeep);
    frame("button_selected.png", 5.5, 4, palette::goldDeep);
    frame("button_over.png", 2, 3.5, palette::gold);
}

void writeBar(const std::filesystem::path& dir) {
    Canvas c(256, 32, Channels::Rgba);
    cairo_t* cr = c.cr();
    roundedRect(cr, 1, 3, 254, 26, 13);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 3, 0, 29);
    const Rgb top = palette::gold.lighter(0.35), bottom = palette::goldDeep;
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, palette::gold.r, palette::gold.g, palette::gold.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    c.save(dir / "bar.png", Orientation::FlippedVertically);
}

void drawBackground(const MainLayout& m, const std::filesystem::path& file) {
    const int n = m.boardSize;
    const LayoutFile& f = m.file;
    Canvas c(kMainWidth, kMainHeight, Channels::Rgb);
    cairo_t* cr = c.cr();
    paperGround(cr, kMainWidth, kMainHeight, unsigned(n));

    // Title with the board size.
    const Rect t = m.titleArea;
    const double titleWidth = text(cr, "MORVIK", t.x, t.y + 38, Face::SansBold, 34, palette::ink, Align::Left, 5);
    const std::string sizeTag = std::to_string(n) + " \xC3\x97 " + std::to_string(n);
    const double tagX = t.x + titleWidth + 18;
    fillRounded(cr, tagX, t.y + 12, 74, 30, 15, palette::gold);
    textInBox(cr, sizeTag, tagX, t.y + 12, 74, 30, Face::SansBold, 16, palette::ink);

    // Board on a card.
    const Rect board = f["frame:"];
    card(cr, board.x - 8, board.y - 8, board.w + 16, board.h + 16, 12);
    cairo_rectangle(cr, board.x, board.y, board.w, board.h);
    setColour(cr, Rgb::bytes(0xEC, 0xEA, 0xE4));
    cairo_fill(cr);

    // Semaphore columns with an empty slot per colour line.
    for (const char* key : {"start:", "end:"}) {
        const Rect s = f[key];
        card(cr, s.x - 6, s.y - 6, s.w + 12, s.h + 12, 10);
        const double side = double(s.h) / (n + 1), x0 = s.x + (s.w - side) / 2;
        for (int i = 0; i <= n; ++i) {
            roundedRect(cr, x0 + side * 0.12, s.y + i * side + side * 0.12, side * 0.76, side * 0.76, side * 0.16);
            setColour(cr, palette::rule, 0.8);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        panelLabel(cr, std::string(key) == "start:" ? "to do" : "done", s.x + s.w / 2.0, s.y - 14, Align::Centre, 10);
    }

    // Progress track.
    const Rect bar = f["bar:"];
    fillRounded(cr, bar.x - 3, bar.y - 3, bar.w + 6, bar.h + 6, (bar.h + 6) / 2.0, palette::paperDeep);
    roundedRect(cr, bar.x - 2.5, bar.y - 2.5, bar.w + 5, bar.h + 5, (bar.h + 5) / 2.0);
    setColour(cr, palette::rule);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    panelLabel(cr, "progress", bar.x, bar.bottom() + 20, Align::Left, 9);

    // The hint button shows nothing of its own until hovered: its face is painted here.
    const Rect h = m.hintIcon;
    cairo_arc(cr, h.x + h.w / 2.0 + 0.5, h.y + h.h / 2.0 + 2, h.w / 2.0 - 2, 0, 2 * M_PI);
    setColour(cr, palette::ink, 0.15);
    cairo_fill(cr);
    cairo_arc(cr, h.x + h.w / 2.0, h.y + h.h / 2.0, h.w / 2.0 - 2, 0, 2 * M_PI);
    setColour(cr, palette::card);
    cairo_fill_preserve(cr);
    setColour(cr, palette::rule);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawBulb(cr, h.x + h.w / 2.0, h.y + h.h / 2.0, h.w * 0.62, palette::ink);

    // Scores.
    const Rect sc = m.scoreCard;
    card(cr, sc.x, sc.y, sc.w, sc.h);
    for (auto [key, label] : {std::pair{"moves:", "moves"}, {"points:", "points"}, {"time:", "time"}}) {
        const Rect r = f[key];
        panelLabel(cr, label, r.x - 4, r.y - 12, Align::Left, 11);
        const Rect well = r.inflated(8, 4);
        textWell(cr, well.x, well.y, well.w, well.h);
    }

    // Game card: the badge and an invitation to open the choices.
    const Rect g = m.gameCard, badge = f["game_badge:"];
    card(cr, g.x, g.y, g.w, g.h);
    roundedRect(cr, badge.x - 4, badge.y - 4, badge.w + 8, badge.h + 8, 12);
    setColour(cr, palette::paperDeep, 0.8);
    cairo_fill(cr);
    const double tx = badge.right() + 24;
    // The code of the game in play sits in a well of its own: the game draws it there.
    const Rect code = f["game_code:"];
    panelLabel(cr, "game code", tx, g.y + 30, Align::Left, 12);
    const Rect well = code.inflated(6, 4);
    textWell(cr, well.x, well.y, well.w, well.h);
    text(cr, "Point here for another type,", tx, g.y + 94, Face::Sans, 15, palette::ink);
    text(cr, "size, code or today's board.", tx, g.y + 113, Face::Sans, 15, palette::ink);
    text(cr, "Right click: every command.", tx, g.y + 136, Face::Sans, 14, palette::inkSoft);
    arrow(cr, g.right() - 30, g.y + 40, 22, 3, 270, palette::gold);

    // Menu card: the strips cover it while the pointer is inside.
    const Rect mn = m.menuCard;
    card(cr, mn.x, mn.y, mn.w, mn.h);
    for (int i = 0; i < 3; ++i) fillRounded(cr, mn.x + 40, mn.y + 70 + i * 16, 44, 7, 3.5, palette::ink);
    text(cr, "MENU", mn.x + 108, mn.y + 108, Face::SansBold, 34, palette::ink, Align::Left, 4);
    text(cr, "Setup \xC2\xB7 Statistics \xC2\xB7 Help \xC2\xB7 Exit", mn.x + mn.w / 2.0, mn.y + 160, Face::Sans, 15,
         palette::inkSoft, Align::Centre);
    text(cr, "point here to open", mn.x + mn.w / 2.0, mn.y + 186, Face::Sans, 13, palette::inkSoft, Align::Centre);

    // Hint card: the hint window shows over it when a hint is running.
    const Rect hc = m.hintCard;
    card(cr, hc.x, hc.y, hc.w, hc.h);
    drawBulb(cr, hc.x + 56, hc.y + 100, 64, palette::gold);
    panelLabel(cr, "hint", hc.x + 112, hc.y + 62, Align::Left, 12);
    text(cr, "Press the bulb above the board", hc.x + 112, hc.y + 96, Face::Sans, 15, palette::ink);
    text(cr, "and the next move is shown", hc.x + 112, hc.y + 118, Face::Sans, 15, palette::ink);
    text(cr, "on the board and here.", hc.x + 112, hc.y + 140, Face::Sans, 15, palette::ink);

    c.save(file);
}

// The main layout stretched to a 1280 x 800 screen, as full-screen play would place it.
LayoutFile fullScreenLayout(const LayoutFile& file) {
    LayoutFile fs = file;
    fs.title = file.title + ", stretched to a 1280 x 800 screen";
    const double sx = 1280.0 / kMainWidth, sy = 800.0 / kMainHeight;
    for (auto& e : fs.entries) e.rect = {int(e.rect.x * sx), int(e.rect.y * sy), int(e.rect.w * sx), int(e.rect.h * sy)};
    return fs;
}

} // namespace

void writeSizeFolder(const std::filesystem::path& tree, int n) {
    const auto dir = tree / ("MV" + std::to_string(n));
    std::filesystem::create_directories(dir);
    writeColourFile(dir / "boje.dat", n);
    {
        // A cell of the 3 x 3 board is shown about 190 window pixels wide, more than the 128
        // of its picture. The sets for desktop scales above 1 draw that board's cell pictures
        // 400 pixels wide instead of twice 128, so that scale 2 does not magnify them; the
        // ordinary set stays as it is.
        const double scale = pictureScale();
        if (n == 3 && scale > 1) setPictureScale(scale * kSizeThreeDetailPixels / (2.0 * kCellPixels));
        writeCellPictures(dir, n);
        writeTiles(dir);
        writeMarks(dir, n == 3);
        setPictureScale(scale);
    }
    writeMenuFrames(dir);
    writeBar(dir);
    const MainLayout m = mainLayout(n);
    drawBackground(m, dir / "background.png");
    m.file.write(dir / "prozori-shaped.dat");
    if (n == 3) {
        // Kept for older set-ups: a spare copy and the full-screen variant.
        m.file.write(dir / "Copy of prozori-shaped.dat");
        fullScreenLayout(m.file).write(dir / "prozori-fs.dat");
    }
}

} // namespace art
