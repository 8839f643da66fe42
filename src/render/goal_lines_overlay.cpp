#include "render/goal_lines_overlay.h"

#include <GL/gl.h>

#include <cmath>

#include "core/game_state.h"
#include "core/goal_lines.h"

namespace morvik {

namespace {

// A band `width` wide along the segment from (x0, y0) to (x1, y1).
void band(double x0, double y0, double x1, double y1, double width) {
    const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    if (length <= 0) return;
    const double nx = -dy / length * width / 2, ny = dx / length * width / 2;
    glVertex2d(x0 + nx, y0 + ny);
    glVertex2d(x1 + nx, y1 + ny);
    glVertex2d(x1 - nx, y1 - ny);
    glVertex2d(x0 - nx, y0 - ny);
}

// Onto the board's drawing range -1 .. 1.
double onBoard(double v) { return std::fmod(std::fmod(v + 1, 2.0) + 2.0, 2.0) - 1; }

} // namespace

void drawGoalLines(const GameState& game, const BoardScene& scene, int hoverRow, int hoverCol) {
    if (!game.switches.goalLines || scene.n < 2) return;
    const int n = scene.n;
    const double span = scene.span;
    const std::vector<LineStep> steps = goalLineSteps(game.colourGroups, n);
    if (steps.empty()) return;
    const bool picks = n > kGoalLinesPlainUpTo && hoverRow >= 0 && hoverCol >= 0;
    const int picked = picks ? lineThrough(steps, n, hoverRow - scene.zr, hoverCol - scene.zc) : -1;
    // The free cell's centre; board row 0 is the top row, drawing units count from the bottom.
    const double cx = (scene.zc + 0.5) * span - 1, cy = (n - 1 - scene.zr + 0.5) * span - 1;
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Each line is n steps from the free cell back to itself. Every step is drawn where it
    // starts and again a board width away on each side, so a step that wraps across an edge
    // shows on both sides (the viewport cuts off the rest).
    const auto drawLine = [&](const LineStep& step, double width) {
        const double sx = step.cols * span, sy = -step.rows * span;
        for (int t = 0; t < n; ++t) {
            const double x = onBoard(cx + t * sx), y = onBoard(cy + t * sy);
            for (int ox = -1; ox <= 1; ++ox)
                for (int oy = -1; oy <= 1; ++oy)
                    band(x + 2 * ox, y + 2 * oy, x + sx + 2 * ox, y + sy + 2 * oy, width);
        }
    };
    const auto drawLines = [&](bool pickedOnly) {
        const GoalLineLook look = goalLineLook(n, pickedOnly);
        for (const bool halo : {true, false}) {
            if (halo)
                glColor4d(1.0, 1.0, 1.0, look.haloAlpha);
            else
                glColor4d(0.17, 0.17, 0.21, look.strokeAlpha);
            glBegin(GL_QUADS);
            for (std::size_t i = 0; i < steps.size(); ++i)
                if (pickedOnly == (int(i) == picked)) drawLine(steps[i], span * (halo ? look.haloWidth : look.strokeWidth));
            glEnd();
        }
    };
    drawLines(false);
    if (picked >= 0) drawLines(true);
    glColor4d(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);
}

} // namespace morvik
