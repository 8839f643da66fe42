#include "play/board_input.h"

#include "core/game_state.h"
#include "core/torus.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/play_move.h"
#include "play/full_path_move.h"
#include "play/hint/hint.h"

namespace morvik {

int BoardInput::boardSize() const { return static_cast<int>(game.boardSize); }

namespace {

constexpr std::int64_t kSwapMs = 1000;

// Whole cells of a drag: the nearest cell, halves away from zero.
int dragCells(int now, int pressed, int cellExtent) {
    const double s = now > pressed ? 1.0 : -1.0;
    return static_cast<int>(std::trunc(double(now - pressed) / cellExtent + s * 0.5));
}

// The other cells of the hovered cell's value, itself included; none when it has no others.
std::vector<Cell> sameValueCells(const Matrix& board, int n, Cell at) {
    std::vector<Cell> cells;
    const int v = board.cell(at.first, at.second);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (board.cell(r, c) == v) cells.emplace_back(r, c);
    if (cells.size() == 1) cells.clear();
    return cells;
}

// Keeps only the cells whose place in the target (aligned on the free cell) is on the same line
// as the cell at `at`.
void keepOnGoalLineOf(const GameState& game, Cell at, std::vector<Cell>& cells) {
    int zr = 0, zc = 0, tr = 0, tc = 0;
    game.currentBoard.findZero(zr, zc);
    game.targetBoard.findZero(tr, tc);
    Matrix aligned = game.targetBoard;
    aligned.rotateAllColumns(zr - tr);
    aligned.rotateAllRows(zc - tc);
    const int w = aligned.cell(at.first, at.second);
    std::erase_if(cells, [&](const Cell& c) { return aligned.cell(c.first, c.second) != w; });
}

// Marked cells that are a whole path: a press on one of them moves the path.
bool wholePath(const GameState& game, std::size_t markedCells) {
    return static_cast<int>(markedCells) == static_cast<int>(game.boardSize) - 1;
}

} // namespace

PressStart pressStartOn(const GameState& game, Cell cell) {
    const int n = static_cast<int>(game.boardSize);
    if (game.currentBoard.cell(cell.first, cell.second) == 0) return PressStart::BoardDrag;
    std::vector<Cell> marked = sameValueCells(game.currentBoard, n, cell);
    if (marked.size() >= 2) keepOnGoalLineOf(game, cell, marked);
    return game.gameType == ZEN || wholePath(game, marked.size()) ? PressStart::PathMove : PressStart::LineDrag;
}

BoardInput::BoardInput(GameState& state, hint::HintSlot& slot, BoardCanvas& target)
    : game(state), hints(slot), canvas(target) {}

void BoardInput::playSound(SoundId id) {
    if (game.switches.sounds) game.host->playSound(id);
}

void BoardInput::onSize(int width, int height) {
    clientWidth = std::max(width, 0);
    clientHeight = std::max(height, 0);
    refreshCellSize();
}

void BoardInput::refreshCellSize() {
    const int n = std::max(boardSize(), 1);
    // A canvas smaller than the board still gets cells of one pixel, never a division by zero.
    cellWidth = std::max(clientWidth / n, 1);
    cellHeight = std::max(clientHeight / n, 1);
}

Cell BoardInput::hitTest(int x, int y) const {
    const int n = boardSize();
    return {std::clamp(y / cellHeight, 0, n - 1), std::clamp(x / cellWidth, 0, n - 1)};
}

void BoardInput::onMotion(int x, int y, bool leftDown) {
    if (boardSize() < 1) return;
    refreshCellSize();
    if (leftDown && gestureHeld)
        dragTo(x, y);
    else if (!leftDown)
        hover(x, y);
}

void BoardInput::hover(int x, int y) {
    if (isSwapRunning() || game.wonFlag) return;
    const std::vector<Cell> before = marked;
    const Cell at = hitTest(x, y);
    // Another cell shows another press preview, even with the same colour marked.
    const bool moved = at != Cell{hoverRow, hoverCol};
    hoverRow = at.first;
    hoverCol = at.second;
    marked = sameValueCells(game.currentBoard, boardSize(), at);
    if (marked != before || moved) canvas.redraw();
}

void BoardInput::onLeftDown(int x, int y) {
    if (!canvas.hasCapture()) canvas.captureMouse();
    if (boardSize() < 1) return;
    refreshCellSize();
    if (game.wonFlag) {
        hints.drop();
        return;
    }
    if (isSwapRunning()) return;
    if (game.phase == Idle) game.phase = LineDrag;
    gestureHeld = true;
    const int n = boardSize();
    const Matrix& board = game.currentBoard;

    // Keep only the marked cells whose place in the target (aligned on the free cell) is on the
    // same line as the hovered cell.
    if (marked.size() >= 2) keepOnGoalLineOf(game, {hoverRow, hoverCol}, marked);
    // No undo entry yet: only the release knows whether the gesture commits a move.
    playSound(SoundId::Press);

    const Cell at = hitTest(x, y);
    drag.pressRow = at.first;
    drag.pressCol = at.second;

    int zr = 0, zc = 0;
    board.findZero(zr, zc);
    const int h = n / 2;
    dragColour = game.colourFor(game.targetBoard.cell(drag.pressRow + h - zr, drag.pressCol + h - zc));

    drag.pressX = x;
    drag.pressY = y;
    drag.horizontal = false;
    drag.vertical = false;
    // The same decision the board shows while the cell is hovered. (A press on ZEN's free cell
    // starts the path move too; its first motion turns it into the whole-board drag.)
    if (game.gameType == ZEN || pressStartAt(at) == PressStart::PathMove) {
        game.phase = PathMove;
        moveController = std::make_unique<FullPathMove>(game, clientWidth, clientHeight, x, y);
    }
    canvas.redrawMainWindow();
}

PressStart BoardInput::pressStartAt(Cell cell) const {
    const PressStart start = pressStartOn(game, cell);
    if (start == PressStart::PathMove && game.gameType != ZEN && hintSlidesLineOf(cell)) return PressStart::LineDrag;
    return start;
}

PressPreview BoardInput::previewAt(Cell cell) const {
    PressPreview preview;
    const int n = boardSize();
    preview.start = PressStart::BoardDrag;
    if (n < 1 || cell.first < 0 || cell.second < 0 || cell.first >= n || cell.second >= n) return preview;
    if (game.currentBoard.size() != game.boardSize) return preview;
    preview.start = pressStartAt(cell);
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    switch (preview.start) {
    case PressStart::BoardDrag: break;
    case PressStart::LineDrag: {
        // FIXED and ZEN lock the free cell's row and column.
        const bool locked = locksFreeCellLines(game.gameType);
        if (!(locked && cell.first == zr)) preview.rows.push_back(cell.first);
        if (!(locked && cell.second == zc)) preview.cols.push_back(cell.second);
        break;
    }
    case PressStart::PathMove:
        // Every line: dragged along its own line, the path carries the whole board with it.
        for (int k = 0; k < n; ++k) {
            preview.rows.push_back(k);
            preview.cols.push_back(k);
        }
        // The path carried is the goal's line through the pressed cell's place (outside ZEN the
        // pressed colour lies on it whole), as the full path move takes it.
        Cell centred = cell;
        game.currentBoard.toCentred(centred.first, centred.second);
        for (const std::vector<Cell>& line : game.colourGroups) {
            if (std::find(line.begin(), line.end(), centred) == line.end()) continue;
            for (const Cell& place : line)
                preview.path.push_back({wrapIndex(place.first + zr - n / 2, n), wrapIndex(place.second + zc - n / 2, n)});
        }
        break;
    }
    return preview;
}

bool BoardInput::hintSlidesLineOf(Cell cell) const {
    const hint::Hint* shown = hints.content();
    if (!shown || !shown->isReal() || shown->planned.empty() || shown->planned.front().kind != 1) return false;
    const hint::HintMove& next = shown->planned.front();
    int row = cell.first, col = cell.second;
    game.currentBoard.toCentred(row, col);
    // Any cell of the line the arrow slides: a player may take the row or column anywhere.
    const bool slidesRow = next.fromRow == next.toRow;
    return slidesRow ? row == next.fromRow : col == next.fromCol;
}

void BoardInput::dragTo(int x, int y) {
    if (isSwapRunning() || game.wonFlag || game.phase == DragBlocked) return;
    x = wrapIndex(x, clientWidth);
    y = wrapIndex(y, clientHeight);
    const Cell at = hitTest(x, y);
    drag.dragX = x;
    drag.dragY = y;
    // The board stays as it was at the press until the release commits the move; the drawing
    // shows the gesture over it.
    const Matrix& board = game.currentBoard;

    if (!drag.horizontal && !drag.vertical) {
        if (board.cell(at.first, at.second) == 0) {
            drag.horizontal = drag.vertical = true;
            game.phase = BoardDrag;
        } else {
            const int dx = std::abs(x - drag.pressX), dy = std::abs(y - drag.pressY);
            if (dx > dy) drag.horizontal = true;
            if (dy > dx) drag.vertical = true;
        }
    }
    if (drag.horizontal && drag.vertical) {
        game.phase = BoardDrag;
        canvas.redraw();
        return;
    }
    int zr = 0, zc = 0;
    board.findZero(zr, zc);
    const bool locked = locksFreeCellLines(game.gameType);
    if (drag.horizontal) {
        drag.pressCol = at.second;
        drag.dragY = drag.pressY;
        if (drag.pressRow == zr) {
            if (locked) {
                drag.horizontal = false;
                game.phase = DragBlocked;
            } else {
                game.phase = LineDrag;
            }
        }
    }
    if (drag.vertical) {
        drag.pressRow = at.first;
        drag.dragX = drag.pressX;
        if (drag.pressCol == zc) {
            if (locked) {
                drag.vertical = false;
                game.phase = DragBlocked;
            } else {
                game.phase = LineDrag;
            }
        }
    }
    if (moveController) moveController->followPointer(drag.dragX, drag.dragY, drag.horizontal, drag.vertical);
    canvas.redraw();
}

void BoardInput::onLeftUp(int x, int y) {
    if (canvas.hasCapture()) canvas.releaseMouse();
    if (boardSize() < 1) return;
    refreshCellSize();
    const int n = boardSize();
    if (game.nextGameAfterWin()) {
        gestureHeld = false;
        return;
    }
    if (isSwapRunning()) return;
    // A release whose press was not on this board (or was consumed by the swap) commits nothing.
    if (!gestureHeld) return;
    gestureHeld = false;

    game.hintTimer.start(n, game.clock().nowMs());
    const int kx = dragCells(x, drag.pressX, cellWidth);
    const int ky = dragCells(y, drag.pressY, cellHeight);
    drag.pressX = drag.pressY = drag.dragX = drag.dragY = 0;
    std::optional<Move> move;
    const bool both = drag.horizontal && drag.vertical;
    if (both) {
        // FIXED keeps its board where it is.
        if (game.gameType != FIXED && (kx != 0 || ky != 0)) move = Move::board(kx, ky);
    } else if (game.phase == PathMove && moveController) {
        move = moveController->move();
        marked.clear();
    } else if (drag.horizontal && kx != 0) {
        move = Move::row(drag.pressRow, kx);
    } else if (drag.vertical && ky != 0) {
        move = Move::column(drag.pressCol, ky);
    }
    // A release that commits nothing (on the pressed cell, a blocked drag) leaves no undo entry.
    if (move) playMove(game, *move, [this] { hints.follow(); });
    game.phase = Idle;
    moveController.reset();
    drag.horizontal = drag.vertical = false;
    canvas.updateMainWindowUI();
    canvas.redrawMainWindow();
}

void BoardInput::onLeftDClick(int x, int y) {
    if (boardSize() < 1) return;
    if (isSwapRunning() || game.wonFlag) return;
    onLeftDown(x, y);
    const int n = boardSize();
    const Matrix& board = game.currentBoard;
    int zr = 0, zc = 0;
    board.findZero(zr, zc);
    if (drag.pressRow == zr && drag.pressCol == zc) {
        game.phase = Swap;
        // The swap consumes this gesture: its release commits nothing; its end commits the swap.
        gestureHeld = false;
        swapBefore = game.currentBoard;
        swapExchanges = 0;
        swapWatch.start(game.clock().nowMs());
        return;
    }
    if (game.gameType == ZEN) return;
    const int mirrored = board.cell(2 * zr - drag.pressRow, 2 * zc - drag.pressCol);
    if (board.cell(drag.pressRow, drag.pressCol) == mirrored && static_cast<int>(marked.size()) == n - 1) {
        game.phase = LineDrag;
        moveController.reset();
    }
}

void BoardInput::onLeaveWindow() {
    if (canvas.hasCapture()) return;
    hoverRow = hoverCol = -1;
    marked.clear();
    canvas.redraw();
}

void BoardInput::exchangeSwapCells(int k) {
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    std::swap(game.currentBoard.cell(zr, zc - k), game.currentBoard.cell(zr + k, zc));
}

void BoardInput::advanceSwap() {
    if (game.phase != Swap) return;
    const int n = boardSize();
    // Exchange k falls due when t = (k - 1/2) e, t running from 0 to 2 in one second and
    // e = 2 / n, that is at (k - 1/2) * 1000 / n ms. Counting them from the elapsed time rather
    // than from each redraw's phase keeps a stalled frame from dropping or adding one.
    const double ms = double(swapWatch.elapsedMs(game.clock().nowMs()));
    const double due = std::floor(ms * n / double(kSwapMs) + 0.5);
    const int target = static_cast<int>(std::clamp(due, 0.0, double(n)));
    while (swapExchanges < target) exchangeSwapCells(++swapExchanges);
}

void BoardInput::finishSwap() {
    swapWatch.pause(game.clock().nowMs());
    game.phase = Idle;
    canvas.redraw();
    // The exchanges drew the swap; the move itself is committed as one, from the board before.
    game.currentBoard = swapBefore;
    playMove(game, Move::swap(), [this] { hints.follow(); });
    canvas.updateMainWindowUI();
    canvas.redrawMainWindow();
}

bool BoardInput::isSwapRunning() {
    if (game.phase != Swap) return false;
    if (swapWatch.elapsedMs(game.clock().nowMs()) <= kSwapMs) return true;
    finishSwap();
    return false;
}

} // namespace morvik
