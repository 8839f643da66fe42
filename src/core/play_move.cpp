#include "core/play_move.h"

#include "core/game_state.h"

#include <algorithm>

namespace morvik {

MoveEffects playMove(GameState& game, const Move& move, const std::function<void()>& followHint) {
    MoveEffects fx;
    Matrix after = game.currentBoard;
    if (!applyMoveTo(after, move, game.colourGroups)) return fx;
    fx.applied = true;
    if (after == game.currentBoard) return fx;
    fx.boardChanged = true;
    game.countChange();
    game.history.record(move, game.currentBoard, after);
    game.currentBoard = std::move(after);

    const bool swap = move.kind == MoveKind::Swap;
    if (countsAsMove(move)) {
        fx.counted = true;
        if (game.switches.sounds) game.host->playSound(SoundId::Move);
        game.moveMade = true;
        game.movesCount += 1;
        if (followHint) {
            followHint();
            fx.hintFollowed = true;
        }
    }
    const auto linesBefore = std::count(game.groupComplete.begin(), game.groupComplete.end(), true);
    game.evaluate(false);
    const auto linesAfter = std::count(game.groupComplete.begin(), game.groupComplete.end(), true);
    fx.linesCompleted = static_cast<int>(std::max<std::ptrdiff_t>(linesAfter - linesBefore, 0));
    fx.won = game.solved;
    if (swap && !game.wonFlag && followHint) {
        followHint();
        fx.hintFollowed = true;
    }
    return fx;
}

} // namespace morvik
