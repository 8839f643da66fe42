#include "app/hint_hook.h"

namespace morvik::hint_hook {

bool busy() { return false; }

void start(GameState&) {}

void drop() {}

} // namespace morvik::hint_hook
