/*
 * Forwards each call to the hint code and keeps no state itself.
 */
#include "app/hint_hook.h"

#include "play/hint/hint.h"

namespace morvik::hint_hook {

bool busy() { return hint::hintBusy(); }

void start(GameState& game) { hint::requestHint(game); }

void drop() { hint::dropCurrentHint(); }

} // namespace morvik::hint_hook
