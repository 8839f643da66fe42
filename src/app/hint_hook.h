#pragma once

#include "core/game_state.h"

// The application's only contact with the current-hint slot of the board input.
namespace morvik::hint_hook {

// Whether a hint is being carried out.
bool busy();
// Starts a hint for the current board (the hint command).
void start(GameState& game);
// Drops the running hint (undo and redo act on a board the hint no longer knows).
void drop();

} // namespace morvik::hint_hook
