#include "render/board_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/game_state.h"
#include "core/torus.h"

namespace morvik {

// With c = -s/8 * sin(bend), the left edge runs from -c to s + c and the right one from c to s -
// c, so one shrinks as the other grows. A bend of 90 on a side of 1 makes the left edge 0.75 high
// and the right one 1.25.
std::array<QuadVertex, 4> cellQuadVertices(double s, double bendDegrees) {
    const double c = -0.125 * s * std::sin(bendDegrees / 57.296);
    return {{{0, -c, 1, 0}, {s, c, 1, 1}, {s, s - c, 0, 1}, {0, s + c, 0, 0}}};
}

std::array<QuadVertex, 4> pieceVertices(double x, double y, double span, double wobble, double turn, double bend) {
    constexpr double kRadians = 3.14159265358979323846 / 180.0;
    const double half = span / 2;
    const double cosTurn = std::cos(turn * kRadians);
    const double cosTilt = std::cos(wobble * kRadians), sinTilt = std::sin(wobble * kRadians);
    // A square tilted by an angle reaches half its side times (|cos| + |sin|) from its centre:
    // the tilted piece is drawn that much smaller, so its corners stay inside its own cell and
    // never over its neighbours.
    const double fit = 1.0 / (std::abs(cosTilt) + std::abs(sinTilt));
    auto corners = cellQuadVertices(span, bend);
    for (QuadVertex& v : corners) {
        const double px = (v.x - half) * cosTurn * fit, py = (v.y - half) * fit;
        v.x = x + half + px * cosTilt - py * sinTilt;
        v.y = y + half + px * sinTilt + py * cosTilt;
    }
    return corners;
}

// The offsets read boardInput.drag because the drag member is declared later and is not yet bound
// when they are initialised. The y offset is negated since pixels count downwards.
BoardScene::BoardScene(GameState& state, BoardInput& boardInput, int width, int height)
    : n(std::max(static_cast<int>(state.currentBoard.size()), 1)),
      span(2.0 / n),
      phase(state.phase == DragBlocked ? Idle : state.phase),
      dragOffsetX(width > 0 ? double(boardInput.drag.dragX - boardInput.drag.pressX) * 2.0 / width : 0.0),
      dragOffsetY(height > 0 ? double(boardInput.drag.dragY - boardInput.drag.pressY) * -2.0 / height : 0.0),
      game(state),
      input(boardInput),
      drag(boardInput.drag) {
    // Whole cells dragged, rounded towards zero, with dyCells positive downwards. On a board of 4
    // in 400 pixels, dragging 150 to the right gives dxCells = 1 and dragOffsetX = 0.75, which is
    // 1.5 cells of 0.5.
    const int cellW = width / n, cellH = height / n;
    if (cellW > 0) dxCells = (drag.dragX - drag.pressX) / cellW;
    if (cellH > 0) dyCells = (drag.dragY - drag.pressY) / cellH;
    // Positions are kept on the board (0 .. n-1): the same cell modulo n, and anything drawn
    // at the free cell's slot stays visible.
    game.currentBoard.findZero(zr, zc);
    zr = wrap(zr);
    zc = wrap(zc);
}

int BoardScene::wrap(int index) const {
    return wrapIndex(index, n);
}

bool BoardScene::fixed() const { return game.gameType == FIXED; }

// The free cell itself comes out as (n / 2, n / 2), the same centring the move controller gives
// its pressed cell.
Cell BoardScene::relativeToFree(int i, int j) const {
    const int h = n / 2;
    return {wrap(boardRowOfSlot(i) + h - zr), wrap(j + h - zc)};
}

double BoardScene::cellOffsetX(int i, int j) const {
    switch (phase) {
    case LineDrag:
        return drag.horizontal && boardRowOfSlot(i) == wrap(drag.pressRow) ? dragOffsetX : 0.0;
    case BoardDrag:
        return fixed() ? 0.0 : dragOffsetX;
    case PathMove: {
        if (!drag.horizontal) return 0.0;
        if (boardRowOfSlot(i) == wrap(drag.pressRow)) return dragOffsetX;
        if (!input.moveController) return 0.0;
        const Cell rel = relativeToFree(i, j);
        return input.moveController->rowOffset(rel.first, rel.second);
    }
    case Swap:
        if (boardRowOfSlot(i) == zr && wrap(j) != zc) return double(input.swapWatch.elapsedMs(game.clock().nowMs())) * 2.0 / 1000.0;
        return 0.0;
    default:
        return 0.0;
    }
}

double BoardScene::cellOffsetY(int i, int j) const {
    switch (phase) {
    case LineDrag:
        return drag.vertical && wrap(j) == wrap(drag.pressCol) ? dragOffsetY : 0.0;
    case BoardDrag:
        return fixed() ? 0.0 : dragOffsetY;
    case PathMove: {
        if (!drag.vertical) return 0.0;
        if (j == drag.pressCol) return dragOffsetY;
        if (!input.moveController) return 0.0;
        const Cell rel = relativeToFree(i, j);
        return input.moveController->columnOffset(rel.first, rel.second);
    }
    case Swap:
        if (wrap(j) == zc && boardRowOfSlot(i) != zr) return double(input.swapWatch.elapsedMs(game.clock().nowMs())) * 2.0 / 1000.0;
        return 0.0;
    default:
        return 0.0;
    }
}

// Picks a source cell whose offset brings it back next to slot (i, j), so a long drag leaves no
// gap. Dragged 1.5 cells to the right, slot 2 shows column 1, drawn at 1 + 1.5 = 2.5.
SlotSource BoardScene::cellSource(int i, int j) const {
    SlotSource src{cellOffsetX(i, j), cellOffsetY(i, j), i, j};
    switch (phase) {
    case Idle:
    case LineDrag:
    case BoardDrag:
        if (drag.vertical && j == drag.pressCol) src.row = i + dyCells;
        if (drag.horizontal && n - i - 1 == drag.pressRow) src.col = j - dxCells;
        break;
    case PathMove: {
        const double s = input.moveController ? input.moveController->cellSpan : span;
        // For i = 3, dy = 0.6 and s = 0.5, 3 - 1.2 = 1.8 becomes row 1, drawn at 2.2. The offset
        // stays whole because it is measured from the source row, not from the slot.
        src.row = static_cast<int>(std::trunc(i - src.dy / s));
        src.col = static_cast<int>(std::trunc(j - src.dx / s));
        break;
    }
    case Swap:
        // Cells that slide out at the right or the top come back at the left or the bottom.
        if (boardRowOfSlot(i) == zr && wrap(j) != zc && j * span - 1 + src.dx > 1) src.dx -= 2;
        // The lower edge is tested, so a cell comes back only after it has left the board
        // entirely.
        if (wrap(j) == zc && boardRowOfSlot(i) != zr && i * span - 1 + src.dy > 1) src.dy -= 2;
        break;
    default:
        break;
    }
    return src;
}

// The rotations are the distances the target's free cell has to travel: from row 0 to a current
// free row 2 is 2.
Matrix BoardScene::alignedTarget() const {
    Matrix copy = game.targetBoard;
    int tr = 0, tc = 0;
    copy.findZero(tr, tc);
    copy.rotateAllColumns(zr - tr);
    copy.rotateAllRows(zc - tc);
    return copy;
}

// The target is aligned on the free cell, so it has to move along when a drag carries the free
// cell's own row or column. In a FIXED game it stays where it is.
BoardScene::TileSweep BoardScene::tileSweep() const {
    TileSweep sweep;
    const bool horizontal = drag.horizontal, vertical = drag.vertical;
    const bool freeCol = wrap(drag.pressCol) == zc, freeRow = wrap(drag.pressRow) == zr;
    if (vertical && freeCol && !fixed()) sweep.offY = dragOffsetY;
    if (horizontal && freeRow && !fixed()) sweep.offX = dragOffsetX;
    const bool follow = (horizontal || vertical) && !fixed() &&
                        ((freeCol && !horizontal) || (freeRow && !vertical));
    const bool stayPut = !follow && (sweep.offX == 0 || sweep.offY == 0);
    // One extra row and column on each side fill the gap a partial offset opens. For a target
    // dragged 1.5 cells down, rows 0 to n + 1 are drawn at -1.5 to n - 0.5, which still covers the
    // board.
    for (int i = dyCells - 1; i <= n + dyCells; ++i)
        for (int j = -1 - dxCells; j <= n - dxCells; ++j) {
            if (stayPut)
                sweep.cells.push_back({i - dyCells, j + dxCells});
            else
                sweep.cells.push_back({i, j});
        }
    return sweep;
}

std::vector<TintedTile> BoardScene::underlay() const {
    const Matrix copy = alignedTarget();
    const TileSweep sweep = tileSweep();
    std::vector<TintedTile> tiles;
    tiles.reserve(sweep.cells.size());
    for (const auto& [r, c] : sweep.cells)
        tiles.push_back({c * span - 1 + sweep.offX, r * span - 1 + sweep.offY, copy.cell(n - r - 1, c)});
    return tiles;
}

// Indices are wrapped, so a slot beyond the edge shares the animation of the cell it repeats. Null
// when the animation table is smaller than the board; callers have to check.
const CellAnimation* BoardScene::animationAt(int screenRow, int col) const {
    const auto& anims = game.cellAnimations;
    const auto i = static_cast<std::size_t>(wrap(screenRow)), k = static_cast<std::size_t>(wrap(col));
    if (i >= anims.size() || k >= anims[i].size()) return nullptr;
    return &anims[i][k];
}

std::vector<Piece> BoardScene::pieces() const {
    std::vector<Piece> out;
    const Matrix& board = game.currentBoard;
    if (drag.horizontal && drag.vertical) {
        // The whole board follows the pointer (it stays in place in a FIXED game).
        const int dx = fixed() ? 0 : dxCells, dy = fixed() ? 0 : dyCells;
        // The range is shifted against the drag by whole cells, so the offset pieces still fill
        // the board.
        for (int i = dy - 1; i <= n + dy; ++i)
            for (int j = -1 - dx; j <= n - dx; ++j) {
                Piece p;
                p.value = board.cell(n - 1 - i, j);
                p.x = j * span - 1 + cellOffsetX(i, j);
                p.y = i * span - 1 + cellOffsetY(i, j);
                const CellAnimation* a = animationAt(i, j);
                if (!game.altCellView && a) p.wobble = a->wobble.y;
                out.push_back(p);
            }
        return out;
    }
    const double flip = game.groupAnimation.angle.y;
    for (int i = -1; i <= n; ++i)
        for (int j = -1; j <= n; ++j) {
            const SlotSource src = cellSource(i, j);
            const bool onBoard = i >= 0 && i < n && j >= 0 && j < n;
            // Slots around the board matter only while they move, when they show what is coming in
            // over an edge.
            if (src.dx == 0 && src.dy == 0 && !onBoard) continue;
            Piece p;
            p.value = board.cell(n - 1 - src.row, src.col);
            p.x = src.col * span - 1 + src.dx;
            p.y = src.row * span - 1 + src.dy;
            const CellAnimation* a = animationAt(src.row, src.col);
            if (a) p.wobble = a->wobble.y;
            if (p.value == 0) {
                p.turn = p.bend = flip;
                p.centreCard = true;
            } else if (a) {
                p.turn = a->spin.y;
            }
            out.push_back(p);
        }
    return out;
}

// Covers are keyed relative to the free cell, whose own key would be (h, h), so they use the
// underlay's placement and move with the target.
std::vector<TintedTile> BoardScene::hiddenTiles() const {
    std::vector<TintedTile> tiles;
    if (game.gameType != HIDDEN || game.hiddenCells.empty()) return tiles;
    const Matrix copy = alignedTarget();
    const TileSweep sweep = tileSweep();
    const int h = n / 2;
    for (const auto& [r, c] : sweep.cells) {
        if (!game.hiddenCells.count({wrap(r), wrap(c)})) continue;
        // Here r is a centred row counted from the top. With n = 4 and the free cell in row 0, key
        // row 1 gives row -1, above the board; the copy 2 units lower lands on row 3.
        const int row = r - h + zr, col = c - h + zc;
        const int value = copy.cell(row, col);
        const double x = col * span - 1 + sweep.offX, y = (n - 1 - row) * span - 1 + sweep.offY;
        // Once in place and once a board width away on every side, so a cover that wraps
        // across an edge shows on the other side too.
        tiles.push_back({x, y, value});
        tiles.push_back({x + 2, y, value});
        tiles.push_back({x - 2, y, value});
        tiles.push_back({x, y + 2, value});
        tiles.push_back({x, y - 2, value});
    }
    return tiles;
}

std::vector<MarkTile> BoardScene::marks() const {
    std::vector<MarkTile> out;
    // A mark takes the offsets of its slot, so it travels with the piece it lies on.
    auto at = [&](int i, int j, int texture) {
        out.push_back({j * span - 1 + cellOffsetX(i, j), i * span - 1 + cellOffsetY(i, j), texture});
    };
    if (game.gameType == ZEN && phase != Idle) at(n - zr - 1, zc, 1);
    if (game.gameType == FIXED) at(n - zr - 1, zc, 3);
    const int texture = phase == LineDrag ? 1 : 0;
    for (const auto& [row, col] : input.marked) {
        const std::array<std::array<int, 2>, 5> places = {
            {{row, col}, {row + n, col}, {row - n, col}, {row, col + n}, {row, col - n}}};
        for (const auto& [r, c] : places) at(n - r - 1, c, texture);
    }
    return out;
}

HintArrow BoardScene::hintArrow(const hint::HintMove& move) const {
    const int h = n / 2;
    auto shortest = [&](int d) {
        d = wrap(d);
        return d > h ? d - n : d;
    };
    const bool alongRow = move.fromRow == move.toRow;
    const int row = wrap(move.fromRow - h + zr), col = wrap(move.fromCol - h + zc);
    const int d = shortest(alongRow ? move.toCol - move.fromCol : move.toRow - move.fromRow);
    // Positions along the arrow's line.
    int tail = alongRow ? col : row;
    int head = 0;
    if (game.gameType == ZEN) {
        head = wrap(tail + d);
    } else {
        tail = std::clamp(tail, std::max(0, -d), std::min(n - 1, n - 1 - d));
        head = tail + d;
    }
    HintArrow arrow;
    arrow.tail = alongRow ? Cell{row, tail} : Cell{tail, col};
    arrow.head = alongRow ? Cell{row, head} : Cell{head, col};
    arrow.x0 = (arrow.tail.second + 0.5) * span - 1;
    arrow.y0 = (n - 1 - arrow.tail.first) * span - 1;
    arrow.y1 = arrow.y0 + span;
    arrow.x1 = arrow.x0 + std::abs(head - tail) * span;
    // Board rows grow downwards, drawing units upwards.
    if (alongRow)
        arrow.angle = head > tail ? 0 : 180;
    else
        arrow.angle = head > tail ? 270 : 90;
    return arrow;
}

PressPreviewShapes BoardScene::pressPreview() const {
    PressPreviewShapes shapes;
    if (phase != Idle || game.wonFlag || input.hoverRow < 0 || input.hoverCol < 0) return shapes;
    const PressPreview preview = input.previewAt({input.hoverRow, input.hoverCol});
    if (preview.start == PressStart::BoardDrag) return shapes;
    shapes.shear = preview.start == PressStart::PathMove;
    const double inset = span * 0.04, depth = span * 0.2, half = span * 0.13;
    for (const int row : preview.rows) {
        const double y = (n - 1 - row) * span - 1 + span / 2;
        shapes.ticks.push_back({-1 + inset, y, -1 + inset + depth, y, half});
        shapes.ticks.push_back({1 - inset, y, 1 - inset - depth, y, half});
    }
    for (const int col : preview.cols) {
        const double x = col * span - 1 + span / 2;
        shapes.ticks.push_back({x, 1 - inset, x, 1 - inset - depth, half});
        shapes.ticks.push_back({x, -1 + inset, x, -1 + inset + depth, half});
    }
    for (const auto& [row, col] : preview.path) shapes.pathFrames.push_back({col * span - 1, (n - 1 - row) * span - 1});
    return shapes;
}

std::array<double, 2> BoardScene::freeCellCorner() const {
    return {zc * span - 1, (n - zr - 1) * span - 1};
}

// The result is not wrapped: with n = 5 and the free cell in row 0, relative row 0 is board row
// -2, above the visible area.
std::array<double, 2> BoardScene::relativeCellCorner(int row, int col) const {
    const int h = n / 2;
    const int r = row - h + zr, c = col - h + zc;
    return {c * span - 1, (n - 1 - r) * span - 1};
}

int SolvedFlash::advance(int& flashCount, std::int64_t nowMs) {
    constexpr double kFrameMs = 1000.0 / 60.0;
    // After a stall of the whole program the flash goes on from where it was rather than
    // jumping over a swing: at most a quarter of a second counts at once.
    constexpr double kMostFrames = 15;
    if (flashCount >= 2) {
        lastMs = 0;
    } else {
        // The first step after a rest counts as one frame, as there is no earlier time to measure
        // from. A clock that went back counts as no time.
        const double frames = lastMs == 0 ? 1 : std::clamp((nowMs - lastMs) / kFrameMs, 0.0, kMostFrames);
        lastMs = nowMs;
        phase += step * frames;
        // Cutting the phase to exactly 1 before turning round keeps a short next step from finding
        // it still above 1 and counting the same peak twice.
        if (phase > 1) {
            flashCount += 1;
            phase = 1;
            step = -step;
        } else if (phase < 0) {
            phase = 0;
            step = -step;
        }
    }
    return phase > 0.5 ? 0 : 1;
}

} // namespace morvik
