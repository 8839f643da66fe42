#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/host.h"
#include "core/move.h"
#include "play/hint/hint_slot.h"
#include "support/fake_clock.h"
#include "support/recording_host.h"

namespace morvik::solve {

// Plays a game by following the hints: each hint step is played as the move a player's drag
// along the arrow commits, through the one function every move of the game takes.
class HintPlayer {
public:
    enum class Outcome { Solved, Stuck, Capped };
    struct Result {
        Outcome outcome = Outcome::Stuck;
        std::uint32_t moves = 0;
        std::int64_t planNanos = 0;  // total time spent choosing and planning hints
        int plans = 0;               // fresh plans made
        int asks = 0;                // presses of the hint button
        // The saved-game text of the position where an unsolved game stopped, and the move tried.
        std::string stuckGame;
        hint::HintMove stuckMove;
    };

    HintPlayer();
    ~HintPlayer();
    HintPlayer(const HintPlayer&) = delete;
    HintPlayer& operator=(const HintPlayer&) = delete;

    // A new game of the size and type, drawn from the seed (as MORVIK_SEED draws it).
    void newGame(std::uint32_t size, std::int32_t type, std::int64_t seedSeconds);
    // Follows hints until the game is solved, stuck, or maxMoves moves are made. A player who
    // asks before every move presses the hint button (HintSlot::request, the button's own
    // path) before each one; otherwise the button is pressed only when no plan is on show.
    Result play(std::uint32_t maxMoves, bool askEveryMove = false);
    // Performs one hint move as a player would; false when the board did not take it.
    // The move a drag along the hint's arrow commits.
    Move moveFor(const hint::HintMove& move) const;
    bool perform(const hint::HintMove& move);

    test::FakeClock clock;
    GameState game{clock};
    hint::HintSlot hints{game};
    test::RecordingHost host;
};

const char* outcomeName(HintPlayer::Outcome outcome);

} // namespace morvik::solve
