// The hint panel's map as the player sees it, at 7 x 7 and at 13 x 13 (where it shows a 7 x 7
// window of the board), at scale 1 and, in the scaled program, at desktop scale 2: letters
// light with a dark rim, the cross on the cell the plan works on, the places in the colour
// gathered onto them, and on a HIDDEN board covers where the board has them.
#include <algorithm>
#include <string>

#include "hud/hint_map.h"
#include "hud/info_panels.h"
#include "main_window_fixture.h"

namespace morvik::mainwindow_test {
namespace {

using HintPanelTest = MainWindowTest;

struct Square {
    int x0, y0, x1, y1;  // frame pixels, rows from the top
};

long countPixels(const Frame& f, const Square& s, const std::function<bool(const std::array<int, 3>&)>& wanted) {
    long count = 0;
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) count += wanted(f.at(x, y)) ? 1 : 0;
    return count;
}

bool near(const std::array<int, 3>& p, int r, int g, int b, int by) {
    return std::abs(p[0] - r) <= by && std::abs(p[1] - g) <= by && std::abs(p[2] - b) <= by;
}

std::array<double, 3> meanColour(const Frame& f, const Square& s) {
    std::array<double, 3> sum{0, 0, 0};
    long count = 0;
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            const auto p = f.at(x, y);
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            ++count;
        }
    for (double& c : sum) c /= double(std::max(count, 1L));
    return sum;
}

// The colour value (the free cell's white left out) whose colour, laid over `base` at `alpha`,
// comes nearest to the square's mean colour.
int nearestTint(const Frame& f, const Square& s, const std::vector<Colour>& table, const std::array<double, 3>& base,
                double alpha) {
    const auto mean = meanColour(f, s);
    int best = -1;
    double bestDistance = 1e18;
    for (std::size_t v = 1; v < table.size(); ++v) {
        const double rgb[3] = {double(table[v].red), double(table[v].green), double(table[v].blue)};
        double d = 0;
        for (int c = 0; c < 3; ++c) d += std::pow(mean[std::size_t(c)] - (alpha * rgb[c] + (1 - alpha) * base[std::size_t(c)]), 2);
        if (d < bestDistance) bestDistance = d, best = int(v);
    }
    return best;
}

// The colour value whose hue comes nearest to the square's: a cover's picture is tinted by
// multiplying, which keeps the hue.
int nearestHue(const Frame& f, const Square& s, const std::vector<Colour>& table) {
    const auto mean = meanColour(f, s);
    const double total = mean[0] + mean[1] + mean[2] + 1;
    int best = -1;
    double bestDistance = 1e18;
    for (std::size_t v = 1; v < table.size(); ++v) {
        const double t = table[v].red + table[v].green + table[v].blue + 1.0;
        const double d = std::pow(mean[0] / total - table[v].red / t, 2) + std::pow(mean[1] / total - table[v].green / t, 2) +
                         std::pow(mean[2] / total - table[v].blue / t, 2);
        if (d < bestDistance) bestDistance = d, best = int(v);
    }
    return best;
}

TEST_F(HintPanelTest, TheMapShowsLegibleLettersTheCrossTrueColoursAndCovers) {
    const char* scale = std::getenv("GDK_SCALE");
    for (const int size : {7, 13})
        for (const GameType type : {BASIC, HIDDEN}) {
            SCOPED_TRACE(::testing::Message() << "size " << size << " type " << type);
            app.game.gameType = type;
            app.game.newGameCommand(size == 7 ? CMD_NEW_GAME_7 : CMD_NEW_GAME_13);
            ASSERT_EQ(app.game.currentBoard.size(), std::uint32_t(size));
            settle();
            // Tracks 1 and 2 broken, the free cell off the centre: a three-cycle on track 1.
            Matrix goal(static_cast<std::uint32_t>(size));
            goal.fillPattern();
            for (auto& row : goal.rows)
                for (int& v : row) v += 1;
            goal.rows[size / 2][size / 2] = 0;
            const auto& groups = app.game.colourGroups;
            std::swap(goal.cell(groups[1][0].first, groups[1][0].second), goal.cell(groups[2][0].first, groups[2][0].second));
            goal.rotateAllRows(2).rotateAllColumns(1);
            app.game.currentBoard = goal;
            app.game.evaluate(false);
            const LayoutTable t = table();
            click(centre(t.at("hint:")));
            ASSERT_TRUE(pumpUntil([&] { return app.hintSlot.busy(); }, 3000));
            const hint::Hint& h = *app.hintSlot.content();
            ASSERT_GE(h.cells[1].first, 0) << "a plan that names its cells";
            if (type == HIDDEN) {
                app.game.hiddenCells = {h.cells[1]};
                for (int r = 0; r < size; ++r)
                    for (int c = 0; c < size; ++c)
                        if (h.model.cell(r, c) == h.colour + 1) app.game.hiddenCells.insert({r, c});
            }
            awayFromPanels();
            const Frame shot = capture();
            screenshot("hint-map-" + std::to_string(size) + (type == HIDDEN ? "-hidden" : "-basic") + "-scale" +
                       (scale ? scale : "1"));

            // The map's squares in the frame's pixels.
            const Viewport panel = back()->slaveViewport(window->hintPanel->rect);
            const Viewport area = areaViewport(panel, back()->physicalArea(window->hintPanel->matrixArea));
            const HintMap map = hintMap(app.game, h, app.hintSlot.shownMove());
            auto square = [&](const HintMapSquare& s) {
                // A little inside the square, away from its neighbours' filtered edges.
                const double in = s.side * 0.08;
                return Square{area.x + int((s.x + in) * area.width), shot.height - area.y - int((s.y + s.side - in) * area.height),
                              area.x + int((s.x + s.side - in) * area.width), shot.height - area.y - int((s.y + in) * area.height)};
            };
            // An empty square: what a tint is laid over.
            std::array<double, 3> base{};
            for (const HintMapSquare& s : map.squares)
                if (s.tint < 0 && s.picture < 0 && !s.covered && !s.freeCell && !s.cross && !s.letter) base = meanColour(shot, square(s));
            int letters = 0, crosses = 0, tints = 0, covers = 0;
            for (const HintMapSquare& s : map.squares) {
                const Square q = square(s);
                const long pixels = long(q.x1 - q.x0) * (q.y1 - q.y0);
                ASSERT_GT(pixels, 40) << "a square large enough to look at";
                if (s.letter) {
                    ++letters;
                    // The light letter and its dark rim, each a good part of the square.
                    EXPECT_GT(countPixels(shot, q, [](const auto& p) { return near(p, 255, 247, 224, 14); }), pixels / 40)
                        << "the light letter " << s.letter;
                    EXPECT_GT(countPixels(shot, q, [](const auto& p) { return p[0] + p[1] + p[2] < 110; }), pixels / 30)
                        << "the dark rim of " << s.letter;
                }
                if (s.cross) {
                    ++crosses;
                    EXPECT_GT(countPixels(shot, q, [](const auto& p) { return near(p, 0xC4, 0x3C, 0x2E, 30); }), pixels / 30)
                        << "the cross' red";
                }
                if (s.tint >= 0 && s.picture < 0 && !s.covered && !s.cross && !s.letter && !s.freeCell) {
                    ++tints;
                    EXPECT_EQ(nearestTint(shot, q, app.game.colourTable, base, s.tintAlpha), s.tint) << "square " << s.row << "," << s.col;
                }
                if (s.covered && !s.letter && !s.cross) {
                    ++covers;
                    EXPECT_EQ(nearestHue(shot, q, app.game.colourTable), s.coverTint) << "cover " << s.row << "," << s.col;
                }
            }
            EXPECT_GT(letters, 0);
            EXPECT_EQ(crosses, 1);
            EXPECT_GT(tints, 0);
            EXPECT_EQ(covers > 0, type == HIDDEN);
            app.hintSlot.drop();
        }
}

} // namespace
} // namespace morvik::mainwindow_test
