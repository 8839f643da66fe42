#include "art/panels.h"

#include "art/colours.h"
#include "art/layout.h"
#include "art/paint.h"
#include "art/pieces.h"
#include "core/settings_table.h"

#include <cmath>
#include <string>

namespace art {
namespace {

namespace fs = std::filesystem;

} // namespace

// A panel picture: a white card filling the whole picture, so it covers the card the
// background shows in the same place exactly (that card's shadow stays as the panel's).
void panelCard(cairo_t* cr, int w, int h) {
    fillRounded(cr, 0, 0, w, h, 10, palette::card);
    // The half-unit inset centres the 1 unit line on 0.5, so it covers exactly the outermost unit,
    // 0 to 1. A path along the edge itself would lose half the line's width outside the picture.
    roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 10);
    setColour(cr, palette::rule, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

namespace {

// y is the baseline, so the letters stand above it. The final 2 is letter spacing, which suits the
// upper-case headings passed in.
void title(cairo_t* cr, const char* s, double x, double y, double size = 22) {
    text(cr, s, x, y, Face::SansBold, size, palette::ink, Align::Left, 2);
}

// Paints shadow, disc and rim in that order, each over the last. Call it with no current point, or
// cairo_arc joins the circle to it with a line. With centre (24, 23) and radius 21 all of it fits
// a 48 unit picture: the rim reaches 21.75 from the centre and the shadow, 2 units lower, ends at
// y 46.
void roundButton(cairo_t* cr, double cx, double cy, double r, bool highlighted) {
    cairo_arc(cr, cx + 0.5, cy + 2, r, 0, 2 * M_PI);
    setColour(cr, palette::ink, 0.18);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, highlighted ? palette::gold : palette::card);
    // Preserving the path lets the rim stroke the same circle; a plain fill would clear it and
    // leave the stroke nothing to draw.
    cairo_fill_preserve(cr);
    setColour(cr, highlighted ? palette::goldDeep : palette::rule);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A curved arrow for undo (pointing left) and redo (pointing right).
void turnArrow(cairo_t* cr, double cx, double cy, double size, bool left) {
    // The save and restore pair keeps the shifted origin, the mirroring and the line width away
    // from the caller's later drawing.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Only the left-pointing arrow is described below; a negative x scale mirrors it about cx for
    // the other direction.
    if (!left) cairo_scale(cr, -1, 1);
    cairo_set_line_width(cr, size * 0.11);
    setColour(cr, palette::ink);
    // Angles grow clockwise on screen because y points down. The arc starts at -171 degrees, on
    // the left, passes over the top and ends at 99 degrees, near the bottom: 270 degrees in all.
    cairo_arc(cr, size * 0.05, size * 0.08, size * 0.28, -M_PI * 0.95, M_PI * 0.55);
    cairo_stroke(cr);
    // The head is placed by hand at the arc's start, which lies near (-0.23, 0.04) times size.
    // Changing the arc's centre, radius or start angle means moving hx and hy too.
    const double hx = -size * 0.24, hy = size * 0.04;
    cairo_move_to(cr, hx - size * 0.16, hy - size * 0.02);
    cairo_line_to(cr, hx + size * 0.06, hy - size * 0.2);
    cairo_line_to(cr, hx + size * 0.1, hy + size * 0.1);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Writes undo0, undo1, redo0 and redo1, where 1 is the highlighted state, then the two hint button
// pictures.
void writeHistoryButtons(const fs::path& tree) {
    // Not mirrored at load and drawn bottom-up, so stored upside down.
    for (bool redo : {false, true})
        for (int state = 0; state < 2; ++state) {
            Canvas c(48, 48, Channels::Rgba);
            roundButton(c.cr(), 24, 23, 21, state == 1);
            turnArrow(c.cr(), 24, 22, 34, !redo);
            c.save(tree / ((redo ? "redo" : "undo") + std::to_string(state) + ".png"), Orientation::FlippedVertically);
        }
    // The first element spells out std::pair so that the type of the braced list can be deduced
    // from it; the second then converts to the same type.
    for (auto [name, highlighted] : {std::pair{"hint-over.png", false}, {"hint-selected.png", true}}) {
        Canvas c(48, 48, Channels::Rgba);
        roundButton(c.cr(), 24, 23, 21, true);
        // The hover look is the gold button under a half-transparent white veil, which turns gold
        // (224, 168, 58) into roughly (240, 212, 157). The veil goes on before the bulb so that
        // the bulb keeps its full ink colour.
        if (!highlighted) {
            cairo_arc(c.cr(), 24, 23, 21, 0, 2 * M_PI);
            setColour(c.cr(), palette::card, 0.5);
            cairo_fill(c.cr());
        }
        drawBulb(c.cr(), 24, 23, 30, palette::ink);
        c.save(tree / name); // mirrored at load: stored upright
    }
}

// Writes the menu twice at the same size: state 0 plain with separators, state 1 with all four
// rows highlighted at once. Labels, icons and rows are matched by index, so reordering the labels
// also means reordering the icon cases.
void writeMenu(const fs::path& tree) {
    const PanelLayout p = panelLayout();
    // q is a whole number, so a height not divisible by 4 leaves up to 3 spare units under the
    // last row.
    const int w = p.menu.w, h = p.menu.h, q = h / 4;
    const char* labels[4] = {"Setup", "Statistics", "Help", "Exit"};
    for (int state = 0; state < 2; ++state) {
        Canvas c(w, h, Channels::Rgba);
        cairo_t* cr = c.cr();
        panelCard(cr, w, h);
        for (int i = 0; i < 4; ++i) {
            const double y = i * q;
            if (state == 1) fillRounded(cr, 10, y + 5, w - 24, q - 10, 10, palette::gold);
            // Separators lie between rows, so the first row gets none above it, and the
            // highlighted picture leaves them out because its gold bars already part the rows. The
            // extra 0.5 makes the 1 unit line fill a single unit row.
            if (i > 0 && state == 0) {
                cairo_move_to(cr, 24, y + 0.5);
                cairo_line_to(cr, w - 28, y + 0.5);
                setColour(cr, palette::rule);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            // Icons: gear, bars, question mark, door arrow.
            const double ix = 46, iy = y + q / 2.0;
            // Each icon sets its own line width and source inside this saved state. Restoring does
            // not bring back or clear the path, which is why each case finishes with a fill, a
            // stroke or a helper call.
            cairo_save(cr);
            setColour(cr, palette::ink);
            cairo_set_line_width(cr, 3);
            switch (i) {
            case 0:
                // Eight teeth, 45 degrees apart, run from radius 10 to 15. The ring stroked
                // afterwards covers 7.5 to 10.5, so it overlaps their inner ends and the gear
                // looks like one piece.
                for (int k = 0; k < 8; ++k) {
                    const double a = k * M_PI / 4;
                    cairo_move_to(cr, ix + 10 * std::cos(a), iy + 10 * std::sin(a));
                    cairo_line_to(cr, ix + 15 * std::cos(a), iy + 15 * std::sin(a));
                }
                cairo_stroke(cr);
                cairo_arc(cr, ix, iy, 9, 0, 2 * M_PI);
                cairo_stroke(cr);
                break;
            case 1:
                // The bars are 8, 16 and 24 high and share a base line at iy + 12: a taller bar
                // starts higher by just its extra height. They span ix - 13 to ix + 13.
                for (int k = 0; k < 3; ++k) cairo_rectangle(cr, ix - 13 + k * 10, iy + 12 - (k + 1) * 8, 6, (k + 1) * 8);
                cairo_fill(cr);
                break;
            case 2: textInBox(cr, "?", ix - 14, iy - 14, 28, 28, Face::SansBold, 28, palette::ink); break;
            case 3:
                cairo_rectangle(cr, ix - 12, iy - 14, 14, 28);
                cairo_stroke(cr);
                arrow(cr, ix + 4, iy, 20, 3, 0, palette::ink);
                break;
            }
            cairo_restore(cr);
            // Text is placed by its baseline; 9 units below the row's middle is about half the
            // height of a capital at size 24, so the label looks centred.
            text(cr, labels[i], 84, y + q / 2.0 + 9, Face::SansBold, 24, palette::ink);
            if (state == 1) arrow(cr, w - 44, y + q / 2.0, 18, 3, 0, palette::ink);
        }
        c.save(tree / ("menuBG" + std::to_string(state) + ".png"));
    }
}

// A label at a line's left and the well its figure is drawn into.
void figureRow(cairo_t* cr, const char* label, double labelX, const Rect& r, double size) {
    text(cr, label, labelX, r.y + r.h - 5, Face::Sans, size, palette::ink);
    const Rect well = r.inflated(5, 2);
    textWell(cr, well.x, well.y, well.w, well.h);
}

// The three records' rows: a label each, the record's well and its day's well.
void recordRows(cairo_t* cr, const Rect (&value)[3], const Rect (&date)[3], double size) {
    const char* labels[3] = {"Best time", "Fewest moves", "Best score"};
    for (int i = 0; i < 3; ++i) {
        figureRow(cr, labels[i], 28, value[i], size);
        const Rect well = date[i].inflated(5, 2);
        textWell(cr, well.x, well.y, well.w, well.h);
    }
}

void writeStatistics(const fs::path& tree) {
    const PanelLayout p = panelLayout();
    const int w = p.panel.w, h = p.panel.h;
    Canvas c(w, h, Channels::Rgba);
    cairo_t* cr = c.cr();
    panelCard(cr, w, h);
    title(cr, "STATISTICS", 28, 40, 20);
    text(cr, "Point elsewhere to close.", w - 28, 38, Face::Sans, 12, palette::inkSoft, Align::Right);
    panelLabel(cr, "player and game", p.statGameName.x, p.statGameName.y - 7, Align::Left, 10);
    panelLabel(cr, "click: other games", p.statGameName.right(), p.statGameName.y - 7, Align::Right, 10);
    const Rect g = p.statGameName.inflated(6, 3);
    textWell(cr, g.x, g.y, g.w, g.h);
    // Two counts to a row: the left one's label at the panel's edge, the right one's after the
    // left well.
    const struct {
        Rect r;
        const char* label;
    } rows[] = {{p.statWins, "Wins"}, {p.statLosses, "Losses"}, {p.statBest, "Best win"}, {p.statAverage, "Average"}};
    for (const auto& [r, label] : rows) figureRow(cr, label, r.x < w / 2 ? 28 : 214, r, 15);
    figureRow(cr, "Game code", 28, p.statCode, 15);
    panelLabel(cr, "records", 28, p.statRecordValue[0].y - 8, Align::Left, 10);
    panelLabel(cr, "set on", p.statRecordDate[0].right(), p.statRecordValue[0].y - 8, Align::Right, 10);
    recordRows(cr, p.statRecordValue, p.statRecordDate, 15);
    const Rect chart = p.statChart;
    panelLabel(cr, "recent games of this size and type", 28, chart.y - 6, Align::Left, 10);
    fillRounded(cr, chart.x, chart.y, chart.w, chart.h, 6, palette::paper);
    const Rect r = p.statReset;
    fillRounded(cr, r.x, r.y, r.w, r.h, 10, palette::paperDeep);
    textInBox(cr, "Reset these statistics", r.x, r.y, r.w, r.h, Face::SansBold, 15, palette::ink);
    c.save(tree / "stat.png");

    Canvas reset(r.w, r.h, Channels::Rgba);
    fillRounded(reset.cr(), 0, 0, r.w, r.h, 10, palette::gold);
    textInBox(reset.cr(), "Reset these statistics", 0, 0, r.w, r.h, Face::SansBold, 15, palette::ink);
    reset.save(tree / "stat-reset.png");
}

void writeBonus(const fs::path& tree) {
    const PanelLayout p = panelLayout();
    const int w = p.panel.w, h = p.panel.h;
    // A tournament's cards show the series' running totals, not the level's own figures (the
    // POINTS counter shows those): the card says so. After the last level the next click
    // starts the series again from its first level, and the card says that too; the last card
    // lists what each level gave where the others show the records.
    const struct {
        const char* file;
        const char* heading;
        const char* note;
        const char* footer;
        bool levels;
    } kinds[] = {{"bonus.png", "SOLVED!", "", "Click for the next game.", false},
                 {"tour-bonus.png", "LEVEL COMPLETE", "tournament so far", "Click for the next level.", false},
                 {"tour-bonus-total.png", "TOURNAMENT WON", "all its levels",
                  "Click to play the tournament again from level 1.", true}};
    for (const auto& k : kinds) {
        Canvas c(w, h, Channels::Rgba);
        cairo_t* cr = c.cr();
        panelCard(cr, w, h);
        fillRounded(cr, 12, 10, w - 30, 34, 10, palette::goldPale);
        title(cr, k.heading, 24, 36, 20);
        if (*k.note) text(cr, k.note, w - 30, 33, Face::Sans, 13, palette::inkSoft, Align::Right);
        const std::pair<Rect, const char*> rows[] = {{p.bonusBasic, "Basic points"},
                                                     {p.bonusMoves, "Move bonus"},
                                                     {p.bonusTime, "Time bonus"},
                                                     {p.bonusTotal, "Total"}};
        for (const auto& [r, label] : rows) {
            const bool total = r.y == p.bonusTotal.y;
            text(cr, label, 26, r.y + r.h - 5, total ? Face::SansBold : Face::Sans, total ? 19 : 17, palette::ink);
            const Rect well = r.inflated(6, 2);
            textWell(cr, well.x, well.y, well.w, well.h);
        }
        auto rule = [&](double y) {
            cairo_move_to(cr, 24, y);
            cairo_line_to(cr, w - 28, y);
            setColour(cr, palette::rule);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        };
        rule(p.bonusTotal.y - 5.5);
        rule(p.bonusNews.y - 6.5);
        // The news line is drawn by the game (gold when a record fell); under it the records
        // of the size and type just won, or the tournament's levels.
        if (k.levels) {
            const int head = p.bonusLevelGame[0].y - 8;
            panelLabel(cr, "level", p.bonusLevelGame[0].x, head, Align::Left, 10);
            panelLabel(cr, "time", p.bonusLevelTime[0].right(), head, Align::Right, 10);
            panelLabel(cr, "moves", p.bonusLevelMoves[0].right(), head, Align::Right, 10);
            panelLabel(cr, "score", p.bonusLevelScore[0].right(), head, Align::Right, 10);
            for (int i = 0; i < 4; ++i)
                for (const Rect* r : {&p.bonusLevelGame[i], &p.bonusLevelTime[i], &p.bonusLevelMoves[i], &p.bonusLevelScore[i]}) {
                    const Rect well = r->inflated(3, 2);
                    textWell(cr, well.x, well.y, well.w, well.h);
                }
        } else {
            panelLabel(cr, "records of this size and type", 28, p.bonusRecordValue[0].y - 8, Align::Left, 10);
            panelLabel(cr, "set on", p.bonusRecordDate[0].right(), p.bonusRecordValue[0].y - 8, Align::Right, 10);
            recordRows(cr, p.bonusRecordValue, p.bonusRecordDate, 16);
        }
        text(cr, k.footer, 26, h - 12, Face::Sans, 12, palette::inkSoft);
        c.save(tree / k.file);
    }
}

void writeMatrixMenu(const fs::path& tree) {
    const MatrixMenuLayout m = matrixMenuLayout();
    Canvas c(m.whole.w, m.whole.h, Channels::Rgba);
    cairo_t* cr = c.cr();
    panelCard(cr, m.whole.w, m.whole.h);
    // One picture serves every size: a type starts its game at the size being played, a size
    // its game of the type being played.
    text(cr, "NEW GAME", 16, 20, Face::SansBold, 15, palette::ink, Align::Left, 1.5);
    // The two choices of the title band name a game rather than a kind of game.
    const std::pair<Rect, const char*> named[] = {{m.playCode, "Play a code\xE2\x80\xA6"}, {m.today, "Today's board"}};
    for (const auto& [r, label] : named) {
        fillRounded(cr, r.x + 2, r.y + 2, r.w - 4, r.h - 4, 7, palette::paper);
        textInBox(cr, label, r.x, r.y, r.w, r.h, Face::SansBold, 12, palette::ink);
    }
    const struct {
        char glyph;
        const char* label;
    } choices[5] = {{'B', "Basic"}, {'F', "Fixed"}, {'H', "Hidden"}, {'Z', "Zen"}, {'T', "Tourney"}};
    for (int i = 0; i < 5; ++i) {
        const Rect r = m.tiles[i];
        fillRounded(cr, r.x + 3, r.y + 3, r.w - 6, r.h - 6, 10, palette::paper);
        drawTypeGlyph(cr, choices[i].glyph, r.x + r.w / 2.0, r.y + 34, 21, i == 4 ? palette::goldDeep : palette::ink,
                      palette::card);
        // The hover and selection frames take the tile's outer 6 pixels; a long label shrinks
        // to stay clear of them.
        const double room = r.w - 2 * 8, wide = textWidth(cr, choices[i].label, Face::SansBold, 13);
        const double size = wide > room ? 13 * room / wide : 13;
        text(cr, choices[i].label, r.x + r.w / 2.0, r.y + r.h - 11, Face::SansBold, size, palette::ink, Align::Centre);
    }
    for (int i = 0; i < 5; ++i) {
        const Rect r = m.sizes[i];
        const std::string n = std::to_string(kBoardSizes[std::size_t(i)]);
        fillRounded(cr, r.x + 3, r.y + 3, r.w - 6, r.h - 6, 8, palette::paper);
        textInBox(cr, n + " \xC3\x97 " + n, r.x, r.y, r.w, r.h, Face::SansBold, 14, palette::ink);
    }
    c.save(tree / "MatrixMenu.png");
}

void writeSetup(const fs::path& tree) {
    const PanelLayout p = panelLayout();
    const int w = p.panel.w, h = p.panel.h;
    Canvas c(w, h, Channels::Rgba);
    cairo_t* cr = c.cr();
    panelCard(cr, w, h);
    title(cr, "SETUP", 28, 48);
    for (std::size_t row = 0; row < morvik::settingTable().size(); ++row) {
        const Rect r = p.setupBox(row);
        const char* label = morvik::settingTable()[row].label;
        fillRounded(cr, r.x, r.y, r.w, r.h, 8, Rgb::bytes(0xFB, 0xF9, 0xF4));
        roundedRect(cr, r.x + 1, r.y + 1, r.w - 2, r.h - 2, 8);
        setColour(cr, palette::inkSoft);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        text(cr, label, r.right() + 18, r.y + r.h / 2.0 + 7, Face::Sans, 20, palette::ink);
    }
    // The notes follow the last row (360 under five rows).
    const int notes = p.setupBox(morvik::settingTable().size()).y + 30;
    text(cr, "Click a line to switch it.", 32, notes, Face::Sans, 15, palette::inkSoft);
    text(cr, "Every change is kept at once.", 32, notes + 22, Face::Sans, 15, palette::inkSoft);
    text(cr, "Point elsewhere to close.", w / 2.0, h - 18, Face::Sans, 13, palette::inkSoft, Align::Centre);
    c.save(tree / "setup.png");

    // Check-box pictures are drawn by plain buttons, bottom-up: stored upside down.
    const int s = p.setupBox(0).w;
    auto checkMark = [&](cairo_t* cr, double x) {
        cairo_move_to(cr, x + s * 0.24, s * 0.52);
        cairo_line_to(cr, x + s * 0.43, s * 0.72);
        cairo_line_to(cr, x + s * 0.78, s * 0.28);
        setColour(cr, palette::ink);
        cairo_set_line_width(cr, s * 0.13);
        cairo_stroke(cr);
    };
    Canvas on(s, s, Channels::Rgba);
    checkMark(on.cr(), 0);
    on.save(tree / "CheckBoxOn.png", Orientation::FlippedVertically);
    Canvas over(s, s, Channels::Rgba);
    roundedRect(over.cr(), 1.5, 1.5, s - 3, s - 3, 8);
    setColour(over.cr(), palette::goldPale, 0.5);
    cairo_fill_preserve(over.cr());
    setColour(over.cr(), palette::gold);
    cairo_set_line_width(over.cr(), 3);
    cairo_stroke(over.cr());
    over.save(tree / "CheckBoxOver.png", Orientation::FlippedVertically);
    // The light over a whole row, box and label, while the pointer is on it: translucent, so
    // the row's own box and words show through.
    const Rect row = p.setupRow(p.setupBox(0));
    Canvas rowOver(row.w, row.h, Channels::Rgba);
    roundedRect(rowOver.cr(), 1.5, 1.5, row.w - 3, row.h - 3, 10);
    setColour(rowOver.cr(), palette::goldPale, 0.3);
    cairo_fill_preserve(rowOver.cr());
    setColour(rowOver.cr(), palette::gold);
    cairo_set_line_width(rowOver.cr(), 2.5);
    cairo_stroke(rowOver.cr());
    rowOver.save(tree / "setup-row-over.png", Orientation::FlippedVertically);
    Canvas both(2 * s, s, Channels::Rgba);
    for (int i = 0; i < 2; ++i) {
        roundedRect(both.cr(), i * s + 1.5, 1.5, s - 3, s - 3, 8);
        setColour(both.cr(), palette::inkSoft);
        cairo_set_line_width(both.cr(), 2);
        cairo_stroke(both.cr());
    }
    checkMark(both.cr(), s);
    both.save(tree / "CheckBoxOnOff.png", Orientation::FlippedVertically);
}

void writeHintPictures(const fs::path& tree) {
    const PanelLayout p = panelLayout();
    const Rect win = p.hintWin;
    // The layout gives these two areas in the same coordinates as the window, while the picture
    // starts at the window's corner, hence the subtraction. With the window at x 100, an area at x
    // 130 lands at x 30.
    const Rect matrix = p.hintMatrix.offset(-win.x, -win.y), monitor = p.hintMonitor.offset(-win.x, -win.y);
    // Both window pictures go through this one function, so they stay alike apart from the gold
    // frames added to the second one and the way they are stored.
    auto drawWindow = [&](cairo_t* cr) {
        panelCard(cr, win.w, win.h);
        panelLabel(cr, "hint", 22, 24, Align::Left, 12);
        const Rect mf = matrix.inflated(4, 4);
        fillRounded(cr, mf.x, mf.y, mf.w, mf.h, 6, palette::paperDeep);
        panelLabel(cr, "plan", monitor.x, monitor.y - 10, Align::Left, 10);
        fillRounded(cr, monitor.x - 4, monitor.y - 3, monitor.w + 8, monitor.h + 6, 6, palette::paper);
        text(cr, "Follow the arrow", monitor.x, monitor.y - 58, Face::SansBold, 15, palette::ink);
        text(cr, "on the board.", monitor.x, monitor.y - 38, Face::Sans, 15, palette::ink);
        text(cr, "Each ring is a planned move;", monitor.x, monitor.bottom() + 30, Face::Sans, 13, palette::inkSoft);
        text(cr, "a gold tick marks one done.", monitor.x, monitor.bottom() + 48, Face::Sans, 13, palette::inkSoft);
    };
    Canvas bg(win.w, win.h, Channels::Rgba);
    drawWindow(bg.cr());
    bg.save(tree / "hintBG.png", Orientation::FlippedVertically);
    Canvas map(win.w, win.h, Channels::Rgba);
    drawWindow(map.cr());
    setColour(map.cr(), palette::gold);
    cairo_set_line_width(map.cr(), 2);
    cairo_rectangle(map.cr(), matrix.x + 0.5, matrix.y + 0.5, matrix.w - 1, matrix.h - 1);
    cairo_rectangle(map.cr(), monitor.x + 0.5, monitor.y + 0.5, monitor.w - 1, monitor.h - 1);
    cairo_stroke(map.cr());
    map.save(tree / "Hint-mapa.png");

    // Plan steps: to do (an open ring) and done (a gold disc with a tick).
    Canvas todo(64, 64, Channels::Rgba);
    // The open ring covers radii 19.5 to 24.5, while the finished disc below has radius 26, so the
    // two differ in size as well as colour.
    cairo_arc(todo.cr(), 32, 32, 22, 0, 2 * M_PI);
    setColour(todo.cr(), palette::inkSoft);
    cairo_set_line_width(todo.cr(), 5);
    cairo_stroke(todo.cr());
    todo.save(tree / "hint-schedule.png", Orientation::FlippedVertically);
    Canvas done(64, 64, Channels::Rgba);
    cairo_arc(done.cr(), 32, 32, 26, 0, 2 * M_PI);
    setColour(done.cr(), palette::gold);
    cairo_fill(done.cr());
    cairo_move_to(done.cr(), 20, 33);
    cairo_line_to(done.cr(), 29, 42);
    cairo_line_to(done.cr(), 45, 22);
    setColour(done.cr(), palette::ink);
    cairo_set_line_width(done.cr(), 6);
    cairo_stroke(done.cr());
    done.save(tree / "hint-Success.png", Orientation::FlippedVertically);

    // The arrow is stretched along the move, one cell high; symmetric top to bottom.
    Canvas a(256, 64, Channels::Rgba);
    cairo_t* cr = a.cr();
    // Keep the outline mirrored about y 32: the paired heights 24 and 40, and 8 and 56, each add
    // up to 64. That symmetry is what lets the arrow be stored without a flip.
    cairo_move_to(cr, 20, 24);
    cairo_line_to(cr, 196, 24);
    cairo_line_to(cr, 196, 8);
    cairo_line_to(cr, 248, 32);
    cairo_line_to(cr, 196, 56);
    cairo_line_to(cr, 196, 40);
    cairo_line_to(cr, 20, 40);
    cairo_close_path(cr);
    setColour(cr, palette::gold, 0.92);
    cairo_fill_preserve(cr);
    setColour(cr, palette::ink, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A round tail of radius 12 over the 16 unit shaft covers its square end at x 20.
    cairo_arc(cr, 20, 32, 12, 0, 2 * M_PI);
    setColour(cr, palette::ink, 0.9);
    cairo_fill(cr);
    a.save(tree / "hintarrow.png");

    Canvas x(128, 128, Channels::Rgba);
    // The variable is pointed at the new canvas, so from here on nothing more reaches the arrow
    // picture.
    cr = x.cr();
    cairo_arc(cr, 64, 64, 50, 0, 2 * M_PI);
    setColour(cr, {1, 1, 1}, 0.55);
    cairo_fill_preserve(cr);
    setColour(cr, palette::ink, 0.9);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, 40, 40);
    cairo_line_to(cr, 88, 88);
    // This second move starts a separate line; drawing straight on would add a third stroke along
    // the side of the cross.
    cairo_move_to(cr, 88, 40);
    cairo_line_to(cr, 40, 88);
    setColour(cr, Rgb::bytes(0xC4, 0x3C, 0x2E));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    x.save(tree / "cross.png");

    // The free-cell hint: a double ring and a single ring cross-fade on the yin-yang.
    for (auto [name, rings] : {std::pair{"hint-yy-double.png", 2}, {"hint-yy-click.png", 1}}) {
        Canvas c(128, 128, Channels::Rgba);
        for (int i = 0; i < rings; ++i) {
            // The rings have radius 56 and, in the double picture only, 44. The outer ring and the
            // centre dot are identical in both pictures, so the cross-fade changes just the inner
            // ring.
            cairo_arc(c.cr(), 64, 64, 56 - i * 12, 0, 2 * M_PI);
            setColour(c.cr(), palette::gold);
            cairo_set_line_width(c.cr(), 7);
            cairo_stroke(c.cr());
        }
        cairo_arc(c.cr(), 64, 64, 10, 0, 2 * M_PI);
        setColour(c.cr(), palette::gold, 0.9);
        cairo_fill(c.cr());
        c.save(tree / name, Orientation::Transposed);
    }
}

// The solved flash, drawn upright over the whole board: a burst (phase 0) and a glow (1).
void writeSolvedFlash(const fs::path& tree) {
    const int s = 512;
    for (int phase = 0; phase < 2; ++phase) {
        for (bool zen : {false, true}) {
            Canvas c(s, s, Channels::Rgba);
            cairo_t* cr = c.cr();
            const double cx = s / 2.0, cy = s / 2.0;
            // The glow fades to zero alpha at radius 0.48 * 512, about 246. Cairo extends a
            // gradient's last stop outwards, so the corners beyond that stay transparent.
            cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 10, cx, cy, s * 0.48);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, phase == 0 ? 0.85 : 0.6);
            cairo_pattern_add_color_stop_rgba(glow, 0.6, 1, 0.97, 0.9, phase == 0 ? 0.45 : 0.25);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
            cairo_set_source(cr, glow);
            cairo_paint(cr);
            // The context holds its own reference to the pattern, so this gives up only the one
            // from creation; without it each picture would leak a pattern.
            cairo_pattern_destroy(glow);
            if (!zen) {
                const int rays = 16;
                for (int i = 0; i < rays; ++i) {
                    // Each ray has a slot of 22.5 degrees and uses the middle 30 percent of it as
                    // its base, 6.75 degrees wide, with the tip halfway between. For i = 0 the
                    // base runs from about 7.9 to 14.6 degrees and the tip is at 11.25.
                    const double a0 = (i + 0.35) * 2 * M_PI / rays, a1 = (i + 0.65) * 2 * M_PI / rays;
                    const double r0 = phase == 0 ? 90 : 120, r1 = phase == 0 ? 250 : 215;
                    cairo_move_to(cr, cx + r0 * std::cos(a0), cy + r0 * std::sin(a0));
                    cairo_line_to(cr, cx + r1 * std::cos((a0 + a1) / 2), cy + r1 * std::sin((a0 + a1) / 2));
                    cairo_line_to(cr, cx + r0 * std::cos(a1), cy + r0 * std::sin(a1));
                    cairo_close_path(cr);
                }
                setColour(cr, palette::gold, phase == 0 ? 0.55 : 0.3);
                cairo_fill(cr);
                // The plate is centred on the 512 unit picture: 86 + 340 + 86 = 512, and 212 + 44
                // = 256. The text uses the same box, so the two must change together.
                fillRounded(cr, 86, 212, 340, 88, 20, palette::card, 0.92);
                textInBox(cr, "SOLVED", 86, 212, 340, 88, Face::SansBold, 64, palette::ink, 6);
            } else {
                // An enso brush circle: a ring whose width swells and fades, open at the top right.
                const int steps = 300;
                for (int i = 0; i < steps; ++i) {
                    const double t = double(i) / steps;
                    // The sweep starts at -63 degrees, up and to the right, and covers 94 percent
                    // of a turn, leaving a gap of about 21.6 degrees.
                    const double a = -M_PI * 0.35 + t * 2 * M_PI * 0.94;
                    // The width grows from 6 to 28 at t near 0.43 and is back at 6 by t near 0.87.
                    // The clamp holds it there; without it the sine would turn negative and the
                    // width would fall to about -4 near the end.
                    const double width = 6 + 22 * std::sin(M_PI * std::min(1.0, t * 1.15));
                    const double r = 178 + 6 * std::sin(t * 9);
                    // Dots lie about 3.5 units apart, less than the smallest width of 6, so they
                    // merge into an unbroken stroke. Because they overlap while translucent, the
                    // ink builds up darker than the alpha of a single dot.
                    cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), width / 2, 0, 2 * M_PI);
                    setColour(cr, palette::ink, (phase == 0 ? 0.9 : 0.6) * (1 - 0.4 * t));
                    cairo_fill(cr);
                }
                fillRounded(cr, 96, 220, 320, 72, 18, palette::card, 0.9);
                textInBox(cr, "HARMONY", 96, 220, 320, 72, Face::SansBold, 46, palette::ink, 5);
            }
            c.save(tree / ((zen ? "ZenEQ" : "EQ") + std::to_string(phase) + ".png"));
        }
    }
}

} // namespace

// Each writer makes its own canvases, so the order of these calls does not alter the pictures; it
// does set the order in which they are recorded for the contact sheet.
void writePanelPictures(const fs::path& tree) {
    writeHistoryButtons(tree);
    writeMenu(tree);
    writeStatistics(tree);
    writeBonus(tree);
    writeMatrixMenu(tree);
    writeSetup(tree);
    writeHintPictures(tree);
    writeSolvedFlash(tree);
}

} // namespace art
