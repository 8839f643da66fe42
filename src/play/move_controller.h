#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/matrix.h"
#include "core/move.h"

namespace morvik {

class GameState;

// A move that carries a whole colour line while the pointer drags it: the board canvas asks it
// for the animated offsets of rows and columns, the board input for the board it produces.
class MoveController {
public:
    // The press pixel, on a canvas of the given client size.
    MoveController(GameState& game, int canvasWidth, int canvasHeight, int pressX, int pressY);
    virtual ~MoveController() = default;
    MoveController(const MoveController&) = delete;
    MoveController& operator=(const MoveController&) = delete;

    // Animated horizontal offset (drawing units) of centred row `row`.
    virtual double rowOffset(int row, int col) = 0;
    // Animated vertical offset (drawing units) of centred column `col`.
    virtual double columnOffset(int row, int col) = 0;
    // The move a release now commits; none when the drag carries no line (no axis yet, or the
    // press or the pointer on the free cell).
    virtual std::optional<Move> move() const = 0;
    // The board that move produces (the board as it is when there is none).
    Matrix result() const;

    // Called on every drag motion with the (wrapped) drag pixel and the axis the drag has
    // chosen by then (the board input's).
    void followPointer(int x, int y, bool horizontal, bool vertical);

    Cell pressCell;
    int cellHeight = 1, cellWidth = 1;
    int canvasWidth = 1, canvasHeight = 1;
    // Index of the line through the pressed cell / the cell under the pointer; -1 for the free cell.
    int pressLine = -1;
    int pointerLine = -1;
    int size = 1;
    double cellSpan = 2.0;
    int rowShift = 0, colShift = 0;
    // The drag's axis as last followed: the move's result carries lines along it.
    bool dragHorizontal = false, dragVertical = false;
    std::vector<std::vector<Cell>> lines;
    bool axisFixed = false;

protected:
    // Index of the first line listing the centred cell, or -1.
    int lineOf(const Cell& centred) const;
    GameState& game;
};

} // namespace morvik
