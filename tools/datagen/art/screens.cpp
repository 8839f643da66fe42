#include "art/screens.h"

#include "art/colours.h"
#include "art/help_pages.h"
#include "art/layout.h"
#include "art/paint.h"
#include "art/pieces.h"

#include <cmath>
#include <string>

namespace art {
namespace {

namespace fs = std::filesystem;

// A ring of coloured cells around a yin-yang: the emblem of the start and exit screens.
void emblem(cairo_t* cr, double cx, double cy, double radius, int boardSize) {
    // There are boardSize + 1 colour values and each appears twice, half a turn apart. A board
    // size of 7 gives 8 values and 16 cells, 22.5 degrees apart, starting at the top. With cells
    // 0.42 of the radius wide, the ring reaches 1.21 radii from the centre, which callers must
    // leave room for.
    const int count = boardSize + 1;
    const double cell = radius * 0.42;
    for (int i = 0; i < count * 2; ++i) {
        const double a = -M_PI / 2 + i * M_PI / count;
        // Values run from 1, as 0 stands for the free cell in the colour table, while symbol
        // indices run from 0; hence v - 1.
        const int v = i % count + 1;
        drawCell(cr, cx + radius * std::cos(a) - cell / 2, cy + radius * std::sin(a) - cell / 2, cell,
                 cellColour(boardSize, v), v - 1);
    }
    drawYinYang(cr, cx, cy, radius * 0.45);
}

// Here y is the baseline of the large title; the smaller line sits 26 units below it, so callers
// need room under y as well.
void screenTitle(cairo_t* cr, double cx, double y) {
    text(cr, "MORVIK", cx, y, Face::SansBold, 46, palette::ink, Align::Centre, 9);
    text(cr, "a puzzle on a ring", cx, y + 26, Face::Sans, 15, palette::inkSoft, Align::Centre);
}

void writeWelcome(const fs::path& tree) {
    // The intro video ends on this picture, so it is exactly the video's 512 x 512. The start
    // screen fades in over it at the same size: its title and emblem stand where the start
    // screen's title and logo will, so the fade shows one title, not two.
    constexpr int side = 512;
    Canvas c(side, side, Channels::Rgb);
    cairo_t* cr = c.cr();
    paperGround(cr, side, side, 101);
    // Set after the ground, which is painted in picture pixels; from here on, coordinates are
    // those of the start screen, so its layout can be used unchanged.
    cairo_scale(cr, double(side) / kScreenSide, double(side) / kScreenSide);
    const Rect logo = startLayout()["torus:"];
    // The ring reaches 1.21 x 0.4 = 0.484 of the logo's width from its middle, just within the
    // sides of the logo's place.
    emblem(cr, logo.x + logo.w / 2.0, logo.y + logo.h / 2.0, logo.w * 0.4, 7);
    screenTitle(cr, kScreenSide / 2.0, 58);
    c.save(tree / "welcome.png");
}

void writeStart(const fs::path& tree) {
    const LayoutFile f = startLayout();
    Canvas c(kScreenSide, kScreenSide, Channels::Rgb);
    cairo_t* cr = c.cr();
    paperGround(cr, kScreenSide, kScreenSide, 102);
    screenTitle(cr, kScreenSide / 2.0, 58);
    const Rect logo = f["torus:"];
    cairo_arc(cr, logo.x + logo.w / 2.0, logo.y + logo.h / 2.0, logo.w * 0.52, 0, 2 * M_PI);
    setColour(cr, palette::paperDeep, 0.6);
    cairo_fill(cr);
    const Rect name = f["name:"];
    panelLabel(cr, "your name", name.x - 8, name.y - 12, Align::Left, 12);
    const Rect well = name.inflated(10, 5);
    card(cr, well.x, well.y, well.w, well.h, 8);
    // The buttons appear over their places once a name is typed; the code and today's boards
    // sit below them, then one line of advice.
    const Rect code = f["code:"];
    panelLabel(cr, "or a game code", code.x - 14, code.y + code.h / 2.0 + 4, Align::Right, 12);
    const Rect codeWell = code.inflated(8, 4);
    card(cr, codeWell.x, codeWell.y, codeWell.w, codeWell.h, 7);
    const Rect first = f["today_3:"];
    panelLabel(cr, "today's board", first.x - 14, first.y + first.h / 2.0 + 4, Align::Right, 12);
    for (const char* size : {"3", "5", "7", "11", "13"}) {
        const Rect chip = f[std::string("today_") + size + ":"];
        card(cr, chip.x, chip.y, chip.w, chip.h, 7);
        text(cr, size, chip.x + chip.w / 2.0, chip.y + chip.h / 2.0 + 5, Face::SansBold, 14, palette::ink, Align::Centre);
    }
    text(cr, "Tab: type your name or a code \xC2\xB7 Backspace corrects \xC2\xB7 in the game, right click for every command",
         kScreenSide / 2.0, kScreenSide - 8, Face::Sans, 11, palette::inkSoft, Align::Centre);
    c.save(tree / "start.png");
}

void writeExit(const fs::path& tree) {
    const LayoutFile f = endLayout();
    Canvas c(kScreenSide, kScreenSide, Channels::Rgb);
    cairo_t* cr = c.cr();
    paperGround(cr, kScreenSide, kScreenSide, 103);
    text(cr, "Thank you for playing", kScreenSide / 2.0, 58, Face::SansBold, 30, palette::ink, Align::Centre);
    const Rect logo = f["torus:"];
    cairo_arc(cr, logo.x + logo.w / 2.0, logo.y + logo.h / 2.0, logo.w * 0.52, 0, 2 * M_PI);
    setColour(cr, palette::paperDeep, 0.6);
    cairo_fill(cr);
    // The card is larger than the credits' place on all sides, so the scrolling text does not
    // touch its edge.
    const Rect credits = f["credits:"].inflated(10, 8);
    card(cr, credits.x, credits.y, credits.w, credits.h, 10);
    text(cr, "Click anywhere else to close.", kScreenSide / 2.0, kScreenSide - 14, Face::Sans, 13, palette::inkSoft,
         Align::Centre);
    c.save(tree / "exit.png");
}

// A wide button: label on white (normal) or on gold (pointer over it), with an icon.
void wideButton(const fs::path& file, const Rect& r, const std::string& label, bool over, int icon) {
    // The canvas is exactly the size of the layout rectangle, so the normal and hovered pictures
    // are interchangeable in place.
    Canvas c(r.w, r.h, Channels::Rgba);
    cairo_t* cr = c.cr();
    card(cr, 3, 2, r.w - 8, r.h - 8, (r.h - 8) / 2.0, over ? palette::gold : palette::card);
    // Shares its centre line with the label, whose box is also r.h - 6 high: a height of 60 puts
    // both at 27.
    const double iconX = 30, iconY = (r.h - 6) / 2.0;
    // Picks the icon: 0 an arrow, 1 a three-quarter ring, 2 a globe, 3 an envelope. Another number
    // leaves the button with its label alone.
    switch (icon) {
    case 0: arrow(cr, iconX, iconY, 20, 3.5, 0, palette::ink); break;
    case 1: {
        cairo_arc(cr, iconX, iconY, 9, -M_PI * 0.9, M_PI * 0.6);
        setColour(cr, palette::ink);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        break;
    }
    case 2: {
        cairo_arc(cr, iconX, iconY, 11, 0, 2 * M_PI);
        cairo_move_to(cr, iconX - 11, iconY);
        cairo_line_to(cr, iconX + 11, iconY);
        cairo_move_to(cr, iconX, iconY - 11);
        // The control points lie 8 to the side, but a curve of this kind bulges only three
        // quarters as far, so the meridian passes 6 from the centre, inside the circle of 11.
        cairo_curve_to(cr, iconX - 8, iconY - 4, iconX - 8, iconY + 4, iconX, iconY + 11);
        cairo_move_to(cr, iconX, iconY - 11);
        cairo_curve_to(cr, iconX + 8, iconY - 4, iconX + 8, iconY + 4, iconX, iconY + 11);
        setColour(cr, palette::ink);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        break;
    }
    case 3: {
        cairo_rectangle(cr, iconX - 12, iconY - 8, 24, 16);
        cairo_move_to(cr, iconX - 12, iconY - 8);
        cairo_line_to(cr, iconX, iconY + 2);
        cairo_line_to(cr, iconX + 12, iconY - 8);
        setColour(cr, palette::ink);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        break;
    }
    }
    // The label's box starts at 48, clear of the icon, and ends 16 short of the right edge.
    textInBox(cr, label, 48, 0, r.w - 64, r.h - 6, Face::SansBold, 17, palette::ink);
    c.save(file);
}

void writeButtons(const fs::path& tree) {
    const LayoutFile s = startLayout(), e = endLayout();
    for (bool over : {false, true}) {
        // The suffix carries the extension too, giving newgame.png and newgameover.png; the other
        // two buttons spell the hovered name with a capital O.
        const std::string suffix = over ? "over.png" : ".png";
        wideButton(tree / ("newgame" + suffix), s["new_game:"], "New game", over, 0);
        wideButton(tree / ("lastgame" + suffix), s["last_game:"], "Last game", over, 1);
        wideButton(tree / (over ? "wwwOver.png" : "www.png"), e["www:"], "Web page", over, 2);
        wideButton(tree / (over ? "friendOver.png" : "friend.png"), e["friend:"], "Tell a friend", over, 3);
    }
}

} // namespace

const std::vector<std::pair<const char*, bool>>& creditLines() {
    // Built once, on the first call, and handed out by reference. The texts are string literals,
    // so the pointers stay valid for the whole run.
    static const std::vector<std::pair<const char*, bool>> lines{
        {"MORVIK GAME", true},         {"", false},
        {"Rules and puzzle", true},    {"the Morvik team", false},   {"", false},
        {"Programming", true},         {"the Morvik team", false},   {"", false},
        {"Pictures", true},            {"drawn with Cairo", false},  {"", false},
        {"Lettering", true},           {"DejaVu fonts", false},      {"", false},
        {"Sounds and music", true},    {"synthesised for", false},   {"this game", false}, {"", false},
        {"Built with", true},          {"wxWidgets, OpenGL,", false}, {"OpenAL, Ogg Vorbis", false},
        {"and FFmpeg", false},         {"", false},
        {"Thanks for playing!", true},
    };
    return lines;
}

namespace {

void writeCredits(const fs::path& tree) {
    // Shown a tenth of its height at a time and scrolled upward, repeating.
    Canvas c(256, 1024, Channels::Rgba);
    cairo_t* cr = c.cr();
    const auto& lines = creditLines();
    // The 24 entries have baselines from 60 to 60 + 23 x 34 = 842, and the emblem's ring begins at
    // about 882. One more line would land at 876, right above it; two more would run into it, so
    // longer credits need the emblem moved or the picture made taller.
    double y = 60;
    for (const auto& [line, heading] : lines) {
        // An empty entry draws nothing but still moves y on, which makes the gap.
        if (*line)
            text(cr, line, 128, y, heading ? Face::SansBold : Face::Sans, heading ? 19 : 17,
                 heading ? palette::ink : palette::inkSoft, Align::Centre);
        y += 34;
    }
    emblem(cr, 128, 940, 48, 3);
    c.save(tree / "Credits.png");
}

void writeLogoPictures(const fs::path& tree) {
    // The logo sheet samples its picture bottom-up, so it is stored upside down.
    for (bool end : {false, true}) {
        Canvas c(256, 256, Channels::Rgb);
        cairo_t* cr = c.cr();
        cairo_rectangle(cr, 0, 0, 256, 256);
        setColour(cr, end ? palette::goldPale : palette::paper);
        cairo_fill(cr);
        const int n = 5;
        const double cell = 256.0 / n;
        for (int r = 0; r < n; ++r)
            for (int col = 0; col < n; ++col) {
                // Values run from 0 to 6, and 0 leaves the square blank. The column factor sets
                // the two pictures apart: row 1, column 2 gives 4 at the start and (2 + 6) % 7 = 1
                // at the end.
                const int v = (r * 2 + col * (end ? 3 : 1)) % (n + 2);
                // The middle is tested first, so the yin-yang stands there whatever value the
                // formula gives.
                if (r == n / 2 && col == n / 2) drawYinYang(cr, (col + 0.5) * cell, (r + 0.5) * cell, cell * 0.4);
                else if (v > 0) drawCell(cr, col * cell, r * cell, cell, cellColour(n, v), v - 1);
            }
        c.save(tree / (end ? "MV-end.png" : "MV-start.png"), Orientation::FlippedVertically);
    }
}

} // namespace

// The steps do not read each other's files. The layouts are written from the same functions the
// pictures used, so both must come from one run to agree.
void writeScreens(const fs::path& tree) {
    writeWelcome(tree);
    writeStart(tree);
    writeExit(tree);
    writeButtons(tree);
    writeCredits(tree);
    writeLogoPictures(tree);
    startLayout().write(tree / "prozori-start.dat");
    endLayout().write(tree / "prozori-end.dat");
}

// Uses fixed coordinates and no layout, so the parts must be kept apart by hand: the ring ends
// near 335, the title's baselines are 390 and 416, and the card starts at 450.
void writeAboutPicture(const fs::path& file) {
    Canvas c(480, 640, Channels::Rgb);
    cairo_t* cr = c.cr();
    paperGround(cr, 480, 640, 104);
    emblem(cr, 240, 190, 120, 5);
    screenTitle(cr, 240, 390);
    card(cr, 48, 450, 384, 150, 10);
    const char* lines[] = {"A single-player puzzle on a torus.", "Drag rows and columns until every",
                           "colour lies on one straight line", "through the free cell.", "Version 1.0"};
    // Five lines at steps of 24 put the last baseline at 580, inside the card that ends at 600; a
    // sixth would fall at 604, below it.
    double y = 484;
    for (const char* line : lines) {
        text(cr, line, 240, y, Face::Sans, 16, palette::ink, Align::Centre);
        y += 24;
    }
    c.save(file);
}

} // namespace art
