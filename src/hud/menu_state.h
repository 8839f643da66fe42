#pragma once

#include "layout/layout.h"

namespace morvik {

class GameState;

class GlButton;

// The menu of one panel canvas, kept by that canvas: two windows' menus never share a hover.
struct MenuState {
    // The pointer is inside `area` while the plain game view shows: the menu strips draw only
    // then, and the hint panel steps aside.
    bool hover = false;
    // The "menu:" rectangle of the main window.
    LayoutRect area;
    // The game-type (or tournament) choice made last; the matrix menu frames it.
    GlButton* selectedChoice = nullptr;
};

// Queues a panel command with the button's id for the application's event loop.
void postPanelCommand(GameState& game, int id);

} // namespace morvik
