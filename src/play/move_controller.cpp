#include "play/move_controller.h"

#include "core/game_state.h"

#include <algorithm>

namespace morvik {

namespace {

int clampCell(int index, int n) { return std::clamp(index, 0, n - 1); }

} // namespace

MoveController::MoveController(GameState& state, int width, int height, int pressX, int pressY)
    : game(state) {
    const int n = static_cast<int>(game.currentBoard.size());
    const int h = n / 2;
    size = n;
    cellSpan = 2.0 / n;
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    rowShift = h - zr;
    colShift = h - zc;
    lines = game.colourGroups;
    axisFixed = false;
    canvasWidth = std::max(width, 1);
    canvasHeight = std::max(height, 1);
    // A canvas narrower than the board still maps every pixel onto some cell.
    cellHeight = std::max(canvasHeight / n, 1);
    cellWidth = std::max(canvasWidth / n, 1);
    // Clamped like the board input's hit test, so a press in the strip left over by a canvas
    // size not divisible by n names the cell the input pressed.
    const int row = clampCell(pressY / cellHeight, n);
    const int col = clampCell(pressX / cellWidth, n);
    pressCell = {(row + n + rowShift) % n, (col + n + colShift) % n};
    pressLine = lineOf(pressCell);
}

int MoveController::lineOf(const Cell& centred) const { return goalLineOf(game.colourGroups, centred); }

Matrix MoveController::result() const {
    Matrix board = game.currentBoard;
    if (const auto m = move()) applyMoveTo(board, *m, game.colourGroups);
    return board;
}

void MoveController::followPointer(int x, int y, bool horizontal, bool vertical) {
    dragHorizontal = horizontal;
    dragVertical = vertical;
    if (!axisFixed) {
        if (horizontal) axisFixed = true;
        if (vertical) {
            axisFixed = true;
            // Sorted by column, the i-th cells of the lines a vertical drag can involve share a column.
            for (auto& line : lines)
                std::stable_sort(line.begin(), line.end(),
                                 [](const Cell& a, const Cell& b) { return a.second < b.second; });
        }
    }
    while (x < 0) x += canvasWidth;
    x %= canvasWidth;
    while (y < 0) y += canvasHeight;
    y %= canvasHeight;
    const int n = size;
    int row = clampCell(static_cast<int>(double(y) / cellHeight), n);
    int col = clampCell(static_cast<int>(double(x) / cellWidth), n);
    game.currentBoard.toCentred(row, col);
    pointerLine = lineOf({row, col});
}

} // namespace morvik
