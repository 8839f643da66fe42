#pragma once

#include <set>
#include <vector>

#include "core/evaluation.h"
#include "core/game_desc.h"
#include "core/matrix.h"

namespace morvik {

// The start of a game, made from its description alone.
struct GameStart {
    Matrix goal;
    // The board the game starts from and restart brings back: the shuffled goal, or in ZEN the
    // relabelled and turned goal.
    Matrix start;
    // HIDDEN: the cells whose pictures stay covered (size - 1 of them, never the free cell).
    std::set<Cell> hidden;
    // ZEN: the value each line of the goal carries on the start board (entry g for the line of
    // the goal's value g + 1); empty for the other types.
    std::vector<int> relabelling;
};

// A pure function of the description: the same description gives the same start, whoever
// asks and whatever was played before. Every random draw of a new game comes from one
// generator seeded with desc.seed, in one order: the shuffle, then the hidden cells, then the
// ZEN relabelling.
GameStart newGame(const GameDesc& desc);

// The goal of a size: every colour on its line through the free cell in the centre.
Matrix goalBoard(std::uint32_t size);

} // namespace morvik
