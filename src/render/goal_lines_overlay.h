#pragma once

#include "core/game_state.h"
#include "render/board_scene.h"

namespace morvik {

// Draws the goal's lines through the free cell faintly over the board: a thin dark stroke on a
// light halo, so it shows on every piece colour without hiding the symbols. Nothing is drawn
// while the setup switch is off.
void drawGoalLines(const GameState& game, const BoardScene& scene);

} // namespace morvik
