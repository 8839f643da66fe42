#include "hud/panel_math.h"

#include "core/game_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace morvik {

Viewport flippedViewport(const LayoutRect& r, int canvasHeight) {
    return {r.x, canvasHeight - r.height - r.y + 1, r.width, r.height};
}

Viewport physicalViewport(const LayoutRect& rect, const LayoutView& view, int windowHeight, double pixelScale) {
    // The flip happens in canvas pixels, before pixelScale, so the one-pixel shift grows with it:
    // at scale 2 it is two physical pixels.
    const Viewport v = flippedViewport(view.toWindow(rect), windowHeight);
    const auto physical = [pixelScale](int length) { return static_cast<int>(std::lround(length * pixelScale)); };
    return {physical(v.x), physical(v.y), physical(v.width), physical(v.height)};
}

Viewport areaViewport(const Viewport& panel, const LayoutRect& area) {
    // No extra pixel here: panel.y already carries the shift.
    return {panel.x + area.x, panel.y + panel.height - area.height - area.y, area.width, area.height};
}

LayoutRect offsetBy(const LayoutRect& r, const LayoutRect& parent) {
    return {r.x + parent.x, r.y + parent.y, r.width, r.height};
}

LayoutRect menuStrip(const LayoutRect& menu, int i) {
    // Integer division: a menu 103 high gives strips of 25, and its last 3 rows belong to none.
    const int q = menu.height / 4;
    return {menu.x, menu.y + i * q, menu.width, q};
}

// Texture heights run bottom-up, so strip 0, the top one, gets (0.75, 1).
std::pair<float, float> menuStripBand(int i) { return {1.0f - float(i + 1) / 4.0f, 1.0f - float(i) / 4.0f}; }

LayoutRect setupRow(const LayoutRect& box, const LayoutRect& panel) {
    const int margin = std::max(box.x - 8, 0);
    return {panel.x + margin, panel.y + box.y - 4, std::max(panel.width - 2 * margin, box.width), box.height + 8};
}

std::pair<LayoutRect, LayoutRect> pageButtons(const LayoutRect& stat) {
    const int f = stat.width / 5;
    return {{stat.x, stat.y, f, stat.height}, {stat.x + 4 * f, stat.y, f, stat.height}};
}

std::string clockText(std::uint32_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string scoreText(const GameState& game) {
    char text[32];
    std::snprintf(text, sizeof text, "%d",
                  static_cast<int>(basicPointsOf(game.typeMultiplier, game.boardSize, game.gameType, game.points)));
    return text;
}

double barTarget(const GameState& game) {
    if (game.gameType != ZEN) return game.completion * 2 - 1;
    const auto& groups = game.colourGroups;
    if (groups.empty() || game.currentBoard.size() == 0) return -1;
    const Matrix centred = game.currentBoard.centredCopy();
    int same = 0;
    for (const auto& group : groups) {
        if (group.empty()) continue;
        // The group's first cell stands for the whole group: 3 matches in 4 groups give 0.75 * 2 -
        // 1 = 0.5.
        const auto [r, c] = group.front();
        if (game.targetBoard.cell(r, c) == centred.cell(r, c)) ++same;
    }
    return double(same) / double(groups.size()) * 2 - 1;
}

bool stepBarLevel(Follower& level, double target, std::int64_t nowMs) {
    const double out = level.stepToNow(target, nowMs);
    return std::abs(target - out) < 0.005;
}



TextPlacement rightAlignedText(double boxAspect, double textWidth, double maxHeight) {
    constexpr double kMargin = kFigureMargin;
    TextPlacement p;
    p.scale = std::min(maxHeight, 1 - 2 * kMargin);
    const double room = boxAspect - 2 * kMargin;
    // Text 6 wide in a box 4 wide has room 3.76, so the scale drops from 0.76 to about 0.63 and x
    // lands on the left margin, 0.12.
    if (textWidth > 0 && textWidth * p.scale > room) p.scale = std::max(room, 0.0) / textWidth;
    p.x = boxAspect - kMargin - textWidth * p.scale;
    p.y = (1 - p.scale) / 2;
    return p;
}

} // namespace morvik
