#include "hud/menu_state.h"

namespace morvik {

bool menuHover = false;
LayoutRect menuArea;
GlButton* selectedChoice = nullptr;

void postPanelCommand(GameState& game, int id) { game.host->queueCommand(id); }

} // namespace morvik
