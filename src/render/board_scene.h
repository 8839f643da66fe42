#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/animation.h"
#include "core/game_phase.h"
#include "core/game_type.h"
#include "core/matrix.h"
#include "play/board_input.h"
#include "play/hint/hint.h"

namespace morvik {

class GameState;

// One corner of a drawn quad: position in drawing units and texture coordinates.
struct QuadVertex {
    double x, y, s, t;
};

// The cell quad of side `side` with its lower-left corner at the origin. The picture lies on it
// transposed (its top edge runs down the left side); a bend (degrees) gives the left and right
// edges different heights, so a turning card looks tilted.
std::array<QuadVertex, 4> cellQuadVertices(double side, double bendDegrees);

// The corners of a piece's quad on the board: the cell quad (bent by the piece's bend) turned
// around the vertical axis and tilted around the view axis, both about the cell's centre, then
// placed at the piece's corner. The projection is orthographic, so depth plays no part.
std::array<QuadVertex, 4> pieceVertices(double x, double y, double span, double wobble, double turn, double bend);

// Which cell a slot of the board shows, and how far it is moved from its place.
struct SlotSource {
    double dx = 0, dy = 0;
    int row = 0, col = 0;  // slot coordinates of the cell drawn there (screen row from the bottom)
};

// A tile tinted by the colour of a cell value; (x, y) is its lower-left corner.
struct TintedTile {
    double x = 0, y = 0;
    int value = 0;
};

// A piece of the current board: where it is drawn, its picture and its turns (degrees).
struct Piece {
    double x = 0, y = 0;
    int value = 0;
    double wobble = 0;  // around the view axis
    double turn = 0;    // around the vertical axis
    double bend = 0;    // the quad's bend (the free cell's flip)
    // The free cell of a settled board shows the centre picture of the line-completion flip;
    // during a whole-board drag it shows its own picture.
    bool centreCard = false;
};

// A mark picture placed at a slot.
struct MarkTile {
    double x = 0, y = 0;
    int texture = 0;  // index into the mark pictures
};

// The hint arrow: stretched from x0 to x1 between y0 and y1, then turned by `angle` degrees
// around (x0, (y0 + y1) / 2). It lies whole on the board, from the centre of its tail cell to
// the centre of its head cell (board rows and columns): a player who presses the tail and drags
// to the head makes the move.
struct HintArrow {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, angle = 0;
    Cell tail{0, 0}, head{0, 0};
};

// What the board shows of a press before it: a small triangle at both ends of every line the
// press moves (pointing out along it), and a frame round every cell of the path a full path
// move carries. In drawing units.
struct PreviewTick {
    double tipX = 0, tipY = 0;    // the point, at the board's edge
    double baseX = 0, baseY = 0;  // the middle of the base, inside the line
    double halfWidth = 0;
};
struct PressPreviewShapes {
    bool shear = false;  // a full path move: every line moves
    std::vector<PreviewTick> ticks;
    std::vector<std::array<double, 2>> pathFrames;  // lower-left corners; side `span`
};

// The board as the canvas draws it in one frame: every layer's quads, worked out from the game
// state and the board input. The canvas only binds pictures and emits the quads.
class BoardScene {
public:
    // `width` x `height`: the canvas' client size in pixels.
    BoardScene(GameState& game, BoardInput& input, int width, int height);

    double cellOffsetX(int i, int j) const;
    double cellOffsetY(int i, int j) const;
    SlotSource cellSource(int i, int j) const;

    // Layer 1: the target board under the pieces, aligned on the free cell.
    std::vector<TintedTile> underlay() const;
    // Layer 2: the pieces of the current board. A piece of value 0 is the free cell.
    std::vector<Piece> pieces() const;
    // Layer 3: the covers of a HIDDEN game, tinted with the target colour of their place.
    std::vector<TintedTile> hiddenTiles() const;
    // Layer 4: the lock or ZEN mark on the free cell and the marks of the highlighted cells.
    std::vector<MarkTile> marks() const;
    // Layer 5 geometry: the arrow of a sliding hint move, and the lower-left corner of the
    // free cell (the double-click hint) or of a hint cross cell given relative to the free cell.
    // A slide that wraps round the edge is drawn the shorter way as one piece, moved along its
    // line until it fits the board (any cell of the line slides it). A ZEN move carries the
    // pressed cell's colour path to the line under the pointer, so its arrow starts on the cell
    // to press and ends on the cell to drag to, straight across the board.
    HintArrow hintArrow(const hint::HintMove& move) const;
    std::array<double, 2> freeCellCorner() const;
    // Layer 6: what a press on the hovered cell (the pointer's or the keyboard cursor's) will do,
    // while the board is at rest; nothing during a gesture, after a win or off the board.
    PressPreviewShapes pressPreview() const;
    std::array<double, 2> relativeCellCorner(int row, int col) const;

    // Wraps any index onto the board.
    int wrap(int index) const;

    int n;
    double span;
    GamePhase phase;  // the phase the layers see (a blocked drag draws like Idle)
    double dragOffsetX, dragOffsetY;
    int dxCells = 0, dyCells = 0;
    int zr = 0, zc = 0;  // the free cell of the current board

private:
    bool fixed() const;
    int boardRowOfSlot(int i) const { return wrap(n - 1 - i); }
    // The cell of slot (i, j) relative to the free cell, as the move controller wants it.
    Cell relativeToFree(int i, int j) const;
    // The target turned so that its free cell lies on the current one's.
    Matrix alignedTarget() const;
    struct TileSweep {
        double offX = 0, offY = 0;
        std::vector<std::array<int, 2>> cells;  // (r, c) per drawn tile
    };
    // The placement shared by the underlay and the hidden covers.
    TileSweep tileSweep() const;
    const CellAnimation* animationAt(int screenRow, int col) const;

    GameState& game;
    BoardInput& input;
    const DragGesture& drag;  // the press and drag as the board input keeps them
};

// The "solved" flash: its phase swings between 0 and 1 by a fixed step per sixtieth of a second
// and stops on the first picture after two peaks. It runs on time, not on frames, so a slow or
// busy machine shows the same flash in the same time with fewer pictures. The board canvas owns
// one and keeps its phase from one win to the next.
struct SolvedFlash {
    double phase = 0;
    double step = 0.015;
    std::int64_t lastMs = 0;  // the time of the previous step while the flash runs, 0 at rest
    // Advances to the time `nowMs`; returns which of the two pictures to show.
    int advance(int& flashCount, std::int64_t nowMs);
    bool moving(int flashCount) const { return flashCount < 2; }
};

} // namespace morvik
