#pragma once

#include <functional>

#include "core/move.h"

namespace morvik {

class GameState;

// What applying one move did, for the sounds, the panels and the statistics to act on.
struct MoveEffects {
    // The move fitted the board (a line inside it, a colour line the goal has, a free cell).
    bool applied = false;
    // The board is another after it; only then is it committed: an undo entry, a change to save.
    bool boardChanged = false;
    // It counted as a move (the counter went up and the move sound played).
    bool counted = false;
    // The hint on show was told of the move (and may have taken its step, or given up).
    bool hintFollowed = false;
    // Goal lines finished by this move (the line effect and its sound have started).
    int linesCompleted = 0;
    // The move won the game (the win's score, sound, panel and statistics are done).
    bool won = false;
};

// The one way a player's move reaches the game, whichever sender made it (the pointer, the
// keys, morvik-solve, tests): the board changes, the undo entry is taken, the move is counted,
// the hint follows and the rules judge the new board. A move that changes nothing commits
// nothing. `followHint` tells the hint on show; it runs where the hint has always been told:
// before the judgement for a counted move (a win's panel then replaces the hint's), after it
// for the swap, and not after a winning swap.
MoveEffects playMove(GameState& game, const Move& move, const std::function<void()>& followHint = {});

} // namespace morvik
