// The board's animations: the wobble of the hovered cell, the spin of completed lines and the
// centre cell's flip through their colours.
#include <cmath>

#include "core/game_state.h"

namespace morvik {

// Board rows count from the opposite end to the animation rows: on a size 3 board, row 0 is
// animation row 2.
CellAnimation& GameState::cellAnimationAt(int row, int col) {
    const int n = static_cast<int>(boardSize);
    return cellAnimations[n - 1 - row][col];
}

void GameState::startLineCompletionEffect() {
    GroupAnimation& group = groupAnimation;
    group.values.clear();
    group.startClock = clock().nowMs();
    group.angle.settle(0, group.startClock);
    sound(SoundId::Line);

    const int n = static_cast<int>(boardSize);
    int g = 0;
    for (const auto& [value, colour] : groupColours) {
        group.values.push_back(value);
        for (int row = 0; row < n; ++row)
            for (int col = 0; col < n; ++col) {
                if (currentBoard.rows[row][col] != value) continue;
                const int i = n - 1 - row, k = col;
                CellAnimation& cell = cellAnimations[i][k];
                // A diagonal wave, 50 ms per step, each line half a period after the one before.
                cell.spinStart = group.startClock +
                                 static_cast<std::int64_t>(std::trunc((0.05 * (i + k) + group.period * g) * 1000));
                cell.spinStarted = false;
            }
        ++g;
    }
}

void GameState::advanceAnimations(int hoverRow, int hoverCol) {
    const std::int64_t now = clock().nowMs();
    GroupAnimation& group = groupAnimation;
    double input = 0;
    if (group.startClock != 0)
        input = std::trunc(double(now - group.startClock) / (group.period * 1000) + 1) * 180;
    group.angle.stepToNow(input, now);

    const int n = static_cast<int>(boardSize);
    for (auto& row : cellAnimations)
        for (CellAnimation& cell : row) cell.hovered = false;
    if (hoverRow >= 0 && hoverRow < n && hoverCol >= 0 && hoverCol < n) cellAnimationAt(hoverRow, hoverCol).hovered = true;

    const double wobbleInput = (now / 1000) % 2 == 1 ? -30.0 : 30.0;
    for (auto& row : cellAnimations)
        for (CellAnimation& cell : row) {
            cell.wobble.stepToNow(cell.hovered ? wobbleInput : 0.0, now);
            if (cell.spinStart != 0 && !cell.spinStarted && now > cell.spinStart) {
                cell.spinStarted = true;
                cell.spinStart = 0;
                cell.spinTarget += 360;
            }
            cell.spin.stepToNow(cell.spinTarget, now);
        }
    centreShown = centrePicture();
}

int GameState::centrePicture() {
    GroupAnimation& group = groupAnimation;
    if (group.startClock == 0 || group.angle.y < 90) return -1;
    const auto index = static_cast<std::size_t>(std::trunc((group.angle.y - 90) / 180));
    if (index < group.values.size()) return group.values[index];
    group.values.clear();
    group.startClock = 0;
    group.angle.settle(0, clock().nowMs());
    return -1;
}

} // namespace morvik
