#include "hud/record_panels.h"

#include <algorithm>

#include <GL/gl.h>

#include "hud/gl_draw.h"
#include "hud/record_lines.h"
#include "hud/slave_window.h"
#include "render/glyph_table.h"

namespace morvik {

namespace {

struct Rgb {
    double r, g, b;
};
// The look's gold and its pale tint (the card's heading band), and a blue that tells the moves'
// line from the gold time line without colour alone: the moves are drawn with square points.
constexpr Rgb kGold{0xE0 / 255.0, 0xA8 / 255.0, 0x3A / 255.0};
constexpr Rgb kGoldPale{0xFB / 255.0, 0xEB / 255.0, 0xC6 / 255.0};
constexpr Rgb kBlue{0x3E / 255.0, 0x6F / 255.0, 0xB0 / 255.0};
constexpr Rgb kRule{0xD9 / 255.0, 0xD0 / 255.0, 0xC0 / 255.0};

// Draws `draw` with the unit square (bottom-up) over a rectangle of the canvas; returns how many
// physical pixels one layout pixel of it takes.
template <typename Draw>
double inRect(MasterWindow& master, const LayoutRect& rect, Draw draw) {
    if (rect.width <= 0 || rect.height <= 0) return 0;
    const Viewport saved = currentViewport();
    const Viewport v = master.slaveViewport(rect);
    setViewport(v);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const double pixel = double(v.height) / rect.height;
    draw(pixel, double(rect.width), double(rect.height));
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    setViewport(saved);
    return pixel;
}

void quad(double x0, double y0, double x1, double y1) {
    glBegin(GL_QUADS);
    glVertex2d(x0, y0);
    glVertex2d(x1, y0);
    glVertex2d(x1, y1);
    glVertex2d(x0, y1);
    glEnd();
}

void fill(MasterWindow& master, const LayoutRect& rect, const Rgb& c, double alpha = 1) {
    inRect(master, rect, [&](double, double, double) {
        glColor4d(c.r, c.g, c.b, alpha);
        quad(0, 0, 1, 1);
    });
}

// A line of text `height` layout pixels high, centred in `rect`, shrunk to fit its width.
void centredText(MasterWindow& master, const LayoutRect& rect, const std::string& text, double height) {
    DrawCentredTextIn(master, rect, text, height, 0.94);
}

LayoutRect inset(const LayoutRect& r, int dx, int dy) { return {r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy}; }

} // namespace

void drawRecords(MasterWindow& master, const RecordRects& rects, const Records& records, const RecordsBroken& fell) {
    const std::array<RecordLine, 3> lines = recordLines(records);
    const bool lit[3] = {fell.bestTime, fell.fewestMoves, fell.bestScore};
    for (std::size_t i = 0; i < 3; ++i) {
        // A first win sets every record and beats none: nothing is lit for it.
        if (lit[i] && !fell.first) {
            fill(master, inset(rects.values[i], -3, -1), kGoldPale);
            fill(master, inset(rects.dates[i], -3, -1), kGoldPale);
        }
        DrawFigureIn(master, rects.values[i], lines[i].value);
        DrawFigureIn(master, rects.dates[i], lines[i].date);
    }
}

void drawRecordNews(MasterWindow& master, const LayoutRect& rect, const RecordsBroken& broken) {
    const std::string news = recordNews(broken);
    if (news.empty()) return;
    fill(master, rect, broken.first ? kGoldPale : kGold);
    centredText(master, rect, news, rect.height * 0.62);
}

void drawLevels(MasterWindow& master, const std::array<LevelRects, kMaxTournamentLevels>& rows,
                const std::vector<LevelResult>& levels) {
    for (std::size_t i = 0; i < rows.size() && i < levels.size(); ++i) {
        const LevelLine line = levelLine(levels[i]);
        DrawTextIn(master, inset(rows[i].game, 2, 3), line.game);
        DrawFigureIn(master, rows[i].time, line.time);
        DrawFigureIn(master, rows[i].moves, line.moves);
        DrawFigureIn(master, rows[i].score, line.score);
    }
}

void drawHistoryChart(MasterWindow& master, const LayoutRect& rect, const HistoryChart& chart,
                      const std::string& emptyText) {
    if (rect.width <= 0 || rect.height <= 0) return;
    if (chart.points.empty()) {
        centredText(master, rect, emptyText, std::min(16.0, rect.height * 0.3));
        return;
    }
    // The key along the top: a swatch and the largest value of each measure.
    const int keyHeight = std::max(8, rect.height / 6), keyY = rect.y + 4;
    const int half = rect.width / 2;
    const struct {
        Rgb colour;
        std::string text;
        int x;
    } keys[] = {{kGold, "TIME, MAX " + durationText(chart.longestSeconds), rect.x + 8},
                {kBlue, "MOVES, MAX " + std::to_string(chart.mostMoves), rect.x + half + 4}};
    for (const auto& key : keys) {
        fill(master, {key.x, keyY + keyHeight / 2 - 2, 16, 4}, key.colour);
        DrawTextIn(master, {key.x + 22, keyY, half - 34, keyHeight}, key.text);
    }
    // The plot below the key, a margin inside the chart, with its bottom line.
    const LayoutRect plot{rect.x + 10, keyY + keyHeight + 6, rect.width - 20, rect.height - keyHeight - 16};
    if (plot.width <= 0 || plot.height <= 0) return;
    inRect(master, plot, [&](double pixel, double w, double h) {
        glColor4d(kRule.r, kRule.g, kRule.b, 1);
        glLineWidth(float(std::max(1.0, pixel)));
        glBegin(GL_LINES);
        glVertex2d(0, 0.02);
        glVertex2d(1, 0.02);
        glEnd();
        const double dotX = 2.5 / w, dotY = 2.5 / h;
        for (const bool moves : {false, true}) {
            const Rgb c = moves ? kBlue : kGold;
            // Kept off the plot's edges, so that a point at the largest value or at none shows whole.
            auto valueOf = [&](const ChartPoint& p) { return 0.1 + 0.82 * (moves ? p.moves : p.time); };
            glColor4d(c.r, c.g, c.b, 1);
            glLineWidth(float(std::max(1.0, 2 * pixel)));
            glBegin(GL_LINE_STRIP);
            for (const ChartPoint& p : chart.points) glVertex2d(p.x, valueOf(p));
            glEnd();
            // A won game's point is solid; a lost one's faint, so that the line reads the same.
            for (const ChartPoint& p : chart.points) {
                glColor4d(c.r, c.g, c.b, p.won ? 1.0 : 0.35);
                const double v = valueOf(p);
                if (moves)
                    quad(p.x - dotX, v - dotY, p.x + dotX, v + dotY);
                else {
                    glBegin(GL_TRIANGLES);  // a diamond for the time
                    glVertex2d(p.x - dotX * 1.3, v);
                    glVertex2d(p.x, v - dotY * 1.3);
                    glVertex2d(p.x + dotX * 1.3, v);
                    glVertex2d(p.x - dotX * 1.3, v);
                    glVertex2d(p.x + dotX * 1.3, v);
                    glVertex2d(p.x, v + dotY * 1.3);
                    glEnd();
                }
            }
        }
        glLineWidth(1);
    });
}

} // namespace morvik
