#pragma once

#include <vector>

#include "core/follower.h"
#include "play/move_controller.h"

namespace morvik {

// Shears every row (or every column) of the torus about the free cell so that the pressed
// colour line lands on the line under the pointer. Each row or column glides to its offset.
class FullPathMove final : public MoveController {
public:
    FullPathMove(GameState& game, int canvasWidth, int canvasHeight, int pressX, int pressY);

    double rowOffset(int row, int col) override;
    double columnOffset(int row, int col) override;
    std::optional<Move> move() const override;

    std::vector<Follower> followers;
};

} // namespace morvik
