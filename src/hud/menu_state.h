#pragma once

#include "core/game_state.h"
#include "layout/layout.h"

namespace morvik {

class GlButton;

// The pointer is inside menuArea while the plain game view shows: the menu strips draw only
// then, and the hint panel steps aside.
extern bool menuHover;
// The "menu:" rectangle of the main window.
extern LayoutRect menuArea;
// The game-type (or tournament) choice made last; the matrix menu frames it.
extern GlButton* selectedChoice;

// Queues a panel command with the button's id for the application's event loop.
void postPanelCommand(GameState& game, int id);

} // namespace morvik
