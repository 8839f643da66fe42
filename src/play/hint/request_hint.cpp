#include "play/hint/hint_slot.h"
#include "core/game_state.h"
#include "play/hint/ostale_staze.h"
#include "play/hint/prva_staza.h"
#include "play/hint/zadnja_staza.h"
#include "play/hint/zen_hints.h"

namespace morvik::hint {

namespace {

// The solver for the first incomplete track, or null when every track is done.
std::unique_ptr<Hint> solverFor(const GameState& game) {
    const auto& done = game.groupComplete;
    const int tracks = static_cast<int>(done.size());
    if (tracks < 2) return nullptr;
    const int last = tracks - 1;
    if (game.gameType == ZEN) {
        if (!done[0]) return std::make_unique<ZenPrvaStaza>(game);
        if (!done[last]) return std::make_unique<ZenZadnjaStaza>(game);
        return std::make_unique<ZenOstaleStaze>(game);
    }
    if (!done[0]) return std::make_unique<PrvaStaza>(game);
    if (!done[last]) return std::make_unique<ZadnjaStaza>(game);
    // The sloped tracks from the outside in: 1, n-1, 2, n-2, ...
    const int half = tracks / 2;
    for (int i = 1; i < half; ++i) {
        if (!done[i]) return std::make_unique<OstaleStaze>(game, i);
        if (!done[tracks - 1 - i]) return std::make_unique<OstaleStaze>(game, tracks - 1 - i);
    }
    return nullptr;
}

} // namespace

bool HintSlot::keepsPlan() const {
    // Asked again while its plan has moves left, the hint stays: a fresh plan from the middle of
    // a cycle of moves often begins by undoing the move just made, and a player who asks before
    // every move would go round in circles. The plan is kept only while the board is the one it
    // expects (every committed move is followed; a move off the plan empties it).
    return hint && hint->isReal() && !hint->planned.empty() && hint->model == game.currentBoard.centredCopy();
}

void HintSlot::request() {
    if (keepsPlan()) {
        // The same answer as a fresh hint, so the press is heard: the arrow shows the next move.
        sound(SoundId::HintStart);
        return;
    }
    drop();
    // ZEN's solvers read the tracks as the evaluation with relabelling leaves them.
    if (game.gameType == ZEN && game.groupComplete.size() >= 2) game.evaluate(true);
    std::unique_ptr<Hint> next = solverFor(game);
    if (next) sound(SoundId::HintStart);
    replace(std::move(next));
}

} // namespace morvik::hint
