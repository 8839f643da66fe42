#include "play/hint/zen_hints.h"

#include "core/game_state.h"
#include "play/hint/trace_log.h"

namespace morvik::hint {

int columnOf(const Matrix& board, int v, int row) {
    const int n = static_cast<int>(board.size());
    for (int c = 0; c < n; ++c)
        if (board.cell(row, c) == v) return c;
    return -1;
}

int rowOf(const Matrix& board, int v, int col) {
    const int n = static_cast<int>(board.size());
    for (int r = 0; r < n; ++r)
        if (board.cell(r, col) == v) return r;
    return -1;
}

void applyZenMove(Matrix& board, const HintMove& move) {
    const int n = static_cast<int>(board.size());
    const int h = n / 2;
    if (move.kind == 2) {
        // h - k and h + k leave 0..n-1 (n = 5, k = 4 gives -2 and 6), so this relies on cell()
        // wrapping its indices.
        for (int k = 1; k < n; ++k) std::swap(board.cell(h, h - k), board.cell(h + k, h));
        return;
    }
    // Both values are read first, since the loop moves them. Each line then turns by its own
    // amount: a in column 1 and b in column 4 turns that row by 3.
    const int a = board.cell(move.fromRow, move.fromCol);
    const int b = board.cell(move.toRow, move.toCol);
    if (move.fromRow == move.toRow) {
        for (int i = 0; i < n; ++i)
            if (i != h) board.rotateRow(columnOf(board, b, i) - columnOf(board, a, i), i);
    } else if (move.fromCol == move.toCol) {
        for (int j = 0; j < n; ++j)
            if (j != h) board.rotateColumn(rowOf(board, b, j) - rowOf(board, a, j), j);
    }
}

void ZenHint::start(const char* banner) {
    trace(banner);
    track = 0;
    // The derived constructors call start() from their bodies, where this virtual call reaches
    // their own plan(); from ZenHint's constructor it would not.
    const Plan moves = plan();
    adopt(moves);
    planLength = static_cast<int>(moves.size());
}

ZenPrvaStaza::ZenPrvaStaza(const GameState& game) : ZenHint(game) { start("\n\nInicijaliziram \"Zen PrvaStaza\"\n"); }

Plan ZenPrvaStaza::plan() {
    const int n = static_cast<int>(model.size());
    const int h = n / 2;
    const int b = h + 1;
    const int c = columnOf(model, 1, b);
    Plan moves;
    if (c == -1)
        moves.push_back(HintMove{0, 0, 0, 0, 2, true});
    else
        moves.push_back(slide(b, c, b, h));
    track = 0;
    colour = model.cell(b, c) - 1;
    return moves;
}

ZenZadnjaStaza::ZenZadnjaStaza(const GameState& game) : ZenHint(game) { start("\n\nInicijaliziram \"Zen ZadnjaStaza\"\n"); }

Plan ZenZadnjaStaza::plan() {
    const int n = static_cast<int>(model.size());
    const int h = n / 2;
    const int b = h + 1;
    const int c = rowOf(model, n + 1, b);
    Plan moves;
    // Lines only ever move onto lines, so with the centre column complete the last colour
    // crosses column b; should it not, there is nothing sensible to show.
    if (c >= 0) moves.push_back(slide(c, b, h, b));
    // The cell found holds n + 1, so both branches give n.
    colour = c >= 0 ? model.cell(c, b) - 1 : n;
    track = n;
    return moves;
}

ZenOstaleStaze::ZenOstaleStaze(const GameState& game) : ZenHint(game) { start("\n\nInicijaliziram \"Zen OstaleStaze\"\n"); }

Plan ZenOstaleStaze::plan() {
    const int n = static_cast<int>(model.size());
    const int h = n / 2;
    Plan moves;
    int i = 1;
    while (i < n && static_cast<std::size_t>(i) < game.groupComplete.size() && game.groupComplete[i]) ++i;
    if (i >= n) return moves;
    const int e = i + 1, r = h + 1;
    const int g = columnOf(goal, e, r);
    const int m = columnOf(model, e, r);
    track = i;
    if (g < 0 || m < 0) return moves;
    colour = model.cell(r, m) - 1;
    // The first drag shifts row r by h - g, which takes the model's e from column m to x: with n =
    // 7, h = 3, g = 5 and m = 1, x = (3 + 7 + 1 - 5) % 7 = 6. The last two drags mirror the first
    // two in reverse order around the swap.
    const int x = (h + n + m - g) % n;
    moves.push_back(slide(r, g, r, h));
    moves.push_back(slide(r, x, h, x));
    moves.push_back(HintMove{0, 0, 0, 0, 2, true});
    moves.push_back(slide(h, x, r, x));
    moves.push_back(slide(r, h, r, g));
    return moves;
}

} // namespace morvik::hint
