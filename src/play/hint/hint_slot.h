#pragma once

#include <memory>

#include "core/host.h"
#include "play/hint/hint.h"

namespace morvik {
class GameState;
}

namespace morvik::hint {

// The hint of one game: the solver chosen for the board when the player asks, and the one
// place where a hint's sounds and panel changes happen. The owner of the game state owns the
// slot beside it and hands it to the board input, the keys, the panels and the drawing; the
// slot must go before the game state does.
class HintSlot {
public:
    explicit HintSlot(GameState& game);
    HintSlot(const HintSlot&) = delete;
    HintSlot& operator=(const HintSlot&) = delete;

    // The hint in the slot; an empty slot gets a placeholder (a DummyHint) first.
    Hint& current();
    // The hint in the slot, or null; never creates one.
    Hint* content() const { return hint.get(); }
    // Deletes the hint in the slot unless it is `next`, then keeps `next` (null empties the
    // slot). Leaving a hint returns the main window to the plain game view, unless the game is
    // won: the bonus stays until the click that starts the next game.
    void replace(std::unique_ptr<Hint> next);
    // Drops whatever hint is in the slot (undo and redo, a new board).
    void drop() { replace(nullptr); }

    // What the hint button does. A real hint whose plan has moves left stays, and its next move
    // shows again; otherwise the slot chooses the solver for the first incomplete track and puts
    // its hint in the slot (or empties it). Either way a hint sounds its start.
    void request();
    // Whether request() now keeps the plan on show rather than planning afresh.
    bool keepsPlan() const;
    // Follows one committed move of the player: the hint panel shows while a plan runs, a
    // move off the plan sounds the abort, and a hint whose plan had already run out leaves the
    // slot with the sound of a finished hint.
    void follow();

    // The next move of the hint in the slot; a real hint whose plan has run out leaves the
    // slot, and an invalid move comes back.
    HintMove peekNext();
    // The move a drawing shows: invalid when there is none. Reads only; a spent hint leaves
    // the slot in the frame update (retireSpent), not while it is drawn.
    HintMove shownMove() const;
    // The frame update's part: a real hint whose plan has run out leaves the slot.
    void retireSpent();
    // Whether a real hint is in the slot: the automatic hint waits while it is.
    bool busy() const { return hint && hint->isReal(); }

private:
    void sound(SoundId id);

    GameState& game;
    std::unique_ptr<Hint> hint;
};

} // namespace morvik::hint
