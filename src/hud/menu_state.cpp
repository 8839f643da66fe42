#include "hud/menu_state.h"

#include "core/game_state.h"

namespace morvik {

void postPanelCommand(GameState& game, int id) { game.host->queueCommand(id); }

} // namespace morvik
