#include "core/replay_player.h"

#include "core/new_game.h"

namespace morvik {

ReplayPlayer::ReplayPlayer(Replay replay, std::int64_t nowMs)
    : played(std::move(replay)),
      goalLines(colourGroupsOf(goalBoard(played.desc.size))),
      shownBoard(newGame(played.desc).start),
      nextStepAtMs(nowMs + stepMs()) {}

std::string ReplayPlayer::speedText() const {
    static constexpr std::array<const char*, kSpeeds.size()> labels{"\u00bd\u00d7", "1\u00d7", "2\u00d7", "4\u00d7"};
    return labels[speedIndex];
}

std::string ReplayPlayer::statusText() const {
    static constexpr std::array<const char*, kSpeeds.size()> speeds{"1/2", "1", "2", "4"};
    std::string text = "REPLAY " + std::to_string(shownMoves) + "/" + std::to_string(played.moves.size()) +
                       "  SPEED " + speeds[speedIndex];
    if (finished()) text += "  END";
    else if (isPaused) text += "  PAUSED";
    return text;
}

std::int64_t ReplayPlayer::stepMs() const {
    return static_cast<std::int64_t>(static_cast<double>(kNormalStepMs) / kSpeeds[speedIndex]);
}

bool ReplayPlayer::advance(std::int64_t nowMs) {
    if (isPaused || finished() || nowMs < nextStepAtMs) return false;
    nextStepAtMs = std::max(nextStepAtMs + stepMs(), nowMs);
    return stepForward() && (isPaused = false, true);
}

void ReplayPlayer::togglePause(std::int64_t nowMs) {
    isPaused = !isPaused;
    if (!isPaused) nextStepAtMs = nowMs + stepMs();
}

void ReplayPlayer::nextSpeed(std::int64_t nowMs) {
    speedIndex = (speedIndex + 1) % kSpeeds.size();
    nextStepAtMs = nowMs + stepMs();
}

bool ReplayPlayer::stepForward() {
    isPaused = true;
    if (finished()) return false;
    // readReplay and replayOfGame hand over moves that replay; one that does not fit would end
    // the replay here rather than show a wrong board.
    if (!applyMoveTo(shownBoard, played.moves[shownMoves], goalLines)) {
        played.moves.resize(shownMoves);
        return false;
    }
    ++shownMoves;
    return true;
}

bool ReplayPlayer::stepBack() {
    isPaused = true;
    if (shownMoves == 0) return false;
    const std::size_t target = shownMoves - 1;
    shownBoard = newGame(played.desc).start;
    for (shownMoves = 0; shownMoves < target; ++shownMoves)
        applyMoveTo(shownBoard, played.moves[shownMoves], goalLines);
    return true;
}

} // namespace morvik
