#include "play/hint/hint.h"

#include "core/game_state.h"
#include "play/hint/cell_lists.h"
#include "play/hint/trace_log.h"
#include "play/hint/zen_hints.h"

namespace morvik::hint {

Hint::Hint(const GameState& state) : game(state) {
    // {-1, -1} marks an unused entry, which advance() must not shift.
    cells.fill({-1, -1});
    for (std::size_t i = 0; i < game.groupComplete.size(); ++i)
        trace("staza[", i, "] : ", game.groupComplete[i] ? "da" : "ne", "\n");
    model = game.currentBoard.centredCopy();
    goal = game.targetBoard.centredCopy();
}

void Hint::adopt(const Plan& moves) {
    planned.insert(planned.end(), moves.begin(), moves.end());
    // The panel's plan bar counts the whole plan, the moves already followed included.
    planLength = advanced + static_cast<int>(planned.size());
    for (const HintMove& m : moves) trace(fromCell(m), " -> ", toCell(m), "\n");
    if (!planned.empty()) trace("\n\nNext Move : \n  ", fromCell(planned.front()), " --> ", toCell(planned.front()), "\n");
}

void applySlide(Matrix& board, const HintMove& move) {
    if (move.fromRow == move.toRow)
        board.rotateRow(move.toCol - move.fromCol, move.fromRow);
    else
        board.rotateColumn(move.toRow - move.fromRow, move.fromCol);
}

FollowResult Hint::advance() {
    if (planned.empty()) return FollowResult::Spent;
    const Matrix actual = game.currentBoard.centredCopy();
    const HintMove m = planned.front();
    planned.pop_front();
    ++advanced;
    const int n = static_cast<int>(model.size());
    // Entry 0 is skipped: it marks a fixed spot on the board, while the others travel with their
    // tiles.
    for (std::size_t i = 1; i < cells.size(); ++i)
        if (cells[i] != Cell{-1, -1}) followCell(cells[i], m, n);
    if (game.gameType == ZEN)
        applyZenMove(model, m);
    else
        applySlide(model, m);
    FollowResult result = FollowResult::Followed;
    // Comparing whole boards accepts any move with the planned outcome, however it was made.
    if (!(model == actual)) {
        trace("Aborted...\n");
        planned.clear();
        result = FollowResult::Aborted;
    }
    if (!planned.empty())
        trace("Next Move : \n  ", fromCell(planned.front()), " --> ", toCell(planned.front()), "\n");
    else
        trace("gotovo...\n");
    return result;
}

} // namespace morvik::hint
