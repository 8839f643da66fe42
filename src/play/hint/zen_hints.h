#pragma once

#include "play/hint/hint.h"

namespace morvik::hint {

// ZEN hints speak in full path moves: a kind-1 move names a cell and where to drag it, which
// carries its whole line; kind 2 is the swap on the free cell.
class ZenHint : public Hint {
public:
    using Hint::Hint;

protected:
    // Traces the banner, sounds, plans and keeps the plan's length for the hint panel.
    void start(const char* banner);
};

class ZenPrvaStaza final : public ZenHint {
public:
    explicit ZenPrvaStaza(const GameState& game);
    Plan plan() override;
};

class ZenZadnjaStaza final : public ZenHint {
public:
    explicit ZenZadnjaStaza(const GameState& game);
    Plan plan() override;
};

class ZenOstaleStaze final : public ZenHint {
public:
    explicit ZenOstaleStaze(const GameState& game);
    Plan plan() override;
};

// The smallest column of `row` holding v, or -1.
int columnOf(const Matrix& board, int v, int row);
// The smallest row of `col` holding v, or -1.
int rowOf(const Matrix& board, int v, int col);

// What a planned ZEN move does to a centred board.
void applyZenMove(Matrix& board, const HintMove& move);

} // namespace morvik::hint
