#pragma once

#include <array>
#include <deque>
#include <memory>

#include "core/game_state.h"
#include "core/matrix.h"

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

// A hint: a plan for the player worked out on a centred copy of the board, and the step that
// follows the player's moves through it.
class Hint {
public:
    explicit Hint(GameState& game);
    // Leaving a hint always returns the main window to the plain game view.
    virtual ~Hint();
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;

    virtual Plan plan() = 0;
    virtual bool isReal() const { return true; }
    // Follows one committed move of the player; false once no planned move remains. When the
    // plan was already empty the hint leaves the slot (and is deleted, if it was there).
    virtual bool advance();

    GameState& game;
    Matrix model;           // the centred board as the plan expects it
    Matrix goal;            // the centred target
    int advanced = 0;       // planned moves consumed
    int planLength = 0;     // moves in the plan when it was made (0 when the solver does not say)
    Plan planned;           // the moves still to do, front first
    int track = 0;
    int colour = 0;         // colour index (value - 1) gathered on the track
    std::array<Cell, 5> cells;

protected:
    // Puts a freshly made plan in the queue and traces it.
    void adopt(const Plan& moves);
    void playSound(SoundId id);
};

// The hint in the slot while none is active: it plans nothing and follows nothing.
class DummyHint final : public Hint {
public:
    using Hint::Hint;
    Plan plan() override { return {}; }
    bool isReal() const override { return false; }
    bool advance() override { return true; }
};

// ---- the current-hint slot (one per process) ----

// The hint in the slot; an empty slot gets a DummyHint first.
Hint& currentHint(GameState& game);
// Deletes the hint in the slot unless it is `h`, then keeps `h` (null empties the slot).
void replaceCurrentHint(std::unique_ptr<Hint> h);
// Chooses the solver for the first incomplete track and puts it in the slot (or empties it).
void requestHint(GameState& game);
// The next move of `h`; a real hint whose plan has run out leaves the slot, and an invalid
// move comes back.
HintMove peekNextMove(Hint& h);
// The move a drawing shows for the hint in the slot: invalid when there is none. Reads only;
// a spent hint leaves the slot in the frame update (retireSpentHint), not while it is drawn.
HintMove shownMove();
// The frame update's part: a real hint whose plan has run out leaves the slot.
void retireSpentHint();
// Whether a real hint is in the slot: the automatic hint waits while it is.
bool hintBusy();
// Drops whatever hint is in the slot (undo and redo do this before they act). The owner of the
// game state calls it before the state goes away.
void dropCurrentHint();
// The hint in the slot, or null; never creates one.
Hint* slotContent();

// Applies a slide (kind 1) to a board.
void applySlide(Matrix& board, const HintMove& move);

} // namespace morvik::hint
