#pragma once

#include "render/board_scene.h"

namespace morvik {

class GameState;

// Draws the goal's lines through the free cell faintly over the board: a thin dark stroke on a
// light halo, so it shows on every piece colour without hiding the symbols; on the larger
// boards thinner and fainter, with the line through the hovered cell (board row and column,
// -1 for none) drawn plainly. Nothing is drawn while the setup switch is off.
void drawGoalLines(const GameState& game, const BoardScene& scene, int hoverRow = -1, int hoverCol = -1);

} // namespace morvik
