#pragma once

#include <array>
#include <deque>
#include <memory>
#include <ostream>

#include "core/evaluation.h"
#include "core/game_phase.h"
#include "core/game_type.h"
#include "core/matrix.h"

namespace morvik {
class GameState;
}

namespace morvik::hint {

// One step of a hint, in centred coordinates (the free cell at (n/2, n/2)).
// Kind 1 slides the row both cells share (fromRow == toRow) by toCol - fromCol, else the
// column fromCol by toRow - fromRow; in ZEN it is a full path move from the from-cell to the
// to-cell. Kind 2 is a double click on the free cell.
struct HintMove {
    int fromRow = 0, fromCol = 0;
    int toRow = 0, toCol = 0;
    int kind = 0;
    bool valid = false;
    bool operator==(const HintMove&) const = default;
};

inline HintMove slide(int fromRow, int fromCol, int toRow, int toCol) {
    return HintMove{fromRow, fromCol, toRow, toCol, 1, true};
}

using Plan = std::deque<HintMove>;

// What following one committed move did to a hint.
enum class FollowResult {
    Idle,     // nothing was planned to follow (the slot's placeholder)
    Spent,    // the plan had already run out before this move
    Followed, // the move was the planned one
    Aborted,  // the board left the plan: nothing more is planned
};

// A hint: a plan for the player worked out on a centred copy of the board, and the step that
// follows the player's moves through it. A solver only plans and follows: it reads the board
// and the places and changes nothing else, so one can run anywhere (a test, the solve tool).
// Its sounds and the panel it shows are the slot's business.
class Hint {
public:
    explicit Hint(const GameState& game);
    virtual ~Hint() = default;
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;

    virtual Plan plan() = 0;
    virtual bool isReal() const { return true; }
    // Follows one committed move of the player against the board as it is now.
    virtual FollowResult advance();

    const GameState& game;
    Matrix model;           // the centred board as the plan expects it
    Matrix goal;            // the centred target
    int advanced = 0;       // planned moves consumed
    int planLength = 0;     // moves in the plan when it was made, the followed ones included
    Plan planned;           // the moves still to do, front first
    int track = 0;
    int colour = 0;         // colour index (value - 1) gathered on the track
    std::array<Cell, 5> cells;
    // Where this solver writes its working, a debugging aid: nowhere unless set. Each hint has
    // its own, so two solvers (the game's and a tool's) never write into each other's.
    std::ostream* traceOut = nullptr;

protected:
    template <typename... Parts>
    void trace(const Parts&... parts) const {
        if (traceOut) (*traceOut << ... << parts);
    }
    // Puts a freshly made plan in the queue and traces it.
    void adopt(const Plan& moves);
};

// The hint in the slot while none is active: it plans nothing and follows nothing.
class DummyHint final : public Hint {
public:
    using Hint::Hint;
    Plan plan() override { return {}; }
    bool isReal() const override { return false; }
    FollowResult advance() override { return FollowResult::Idle; }
};

// Applies a slide (kind 1) to a board.
void applySlide(Matrix& board, const HintMove& move);

} // namespace morvik::hint
