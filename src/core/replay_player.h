#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/evaluation.h"
#include "core/matrix.h"
#include "core/replay.h"

namespace morvik {

// Plays a replay's moves on a board of its own, one at a time at the chosen speed: the board
// of the game in play is never touched, so watching changes nothing a game keeps (statistics,
// records, history, the saved game). Time comes in as the game clock's milliseconds.
class ReplayPlayer {
public:
    // The speeds a player can choose, as multiples of the normal pace.
    static constexpr std::array<double, 4> kSpeeds{0.5, 1, 2, 4};
    // The normal pace: two moves a second, slow enough to follow each slide.
    static constexpr std::int64_t kNormalStepMs = 500;

    // Starts at the game's start, running at normal speed; the first move follows one step on.
    ReplayPlayer(Replay replay, std::int64_t nowMs);

    const Replay& replay() const { return played; }
    const Matrix& board() const { return shownBoard; }
    // The moves played onto the board so far, and all of them.
    std::size_t movesShown() const { return shownMoves; }
    std::size_t moveCount() const { return played.moves.size(); }
    bool finished() const { return shownMoves == played.moves.size(); }
    bool paused() const { return isPaused; }
    double speed() const { return kSpeeds[speedIndex]; }
    // The speed for a label: "½×", "1×", "2×", "4×".
    std::string speedText() const;
    // The line the board shows over a replay, in the board font's capitals, digits and "/":
    // "REPLAY 12/40  SPEED 2", then "  PAUSED" or, after the last move, "  END".
    std::string statusText() const;

    // Takes the next move once its time has come; true when the board changed. A late call (a
    // hidden window) takes one move, not all it missed, so nothing is skipped unseen.
    bool advance(std::int64_t nowMs);
    void togglePause(std::int64_t nowMs);
    // The next speed, round to the slowest; the next move comes one step of it from now.
    void nextSpeed(std::int64_t nowMs);
    // One move on or back; both pause, so the player looks at the board the step gave. Back
    // plays the moves again from the start: a replay's moves are light, its boards are not.
    bool stepForward();
    bool stepBack();

private:
    std::int64_t stepMs() const;
    Replay played;
    ColourGroups goalLines;
    Matrix shownBoard;
    std::size_t shownMoves = 0;
    bool isPaused = false;
    std::size_t speedIndex = 1;
    std::int64_t nextStepAtMs = 0;
};

} // namespace morvik
