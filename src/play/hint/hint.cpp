#include "play/hint/hint.h"

#include "play/hint/cell_lists.h"
#include "play/hint/trace_log.h"
#include "play/hint/zen_hints.h"

namespace morvik::hint {

namespace {

// The one hint of the process. Held raw: it refers to the game state, so it must go before the
// state does (dropCurrentHint), not at some later static destruction.
Hint* slot = nullptr;

} // namespace

Hint::Hint(GameState& state) : game(state) {
    cells.fill({-1, -1});
    for (std::size_t i = 0; i < game.groupComplete.size(); ++i)
        trace("staza[", i, "] : ", game.groupComplete[i] ? "da" : "ne", "\n");
    model = game.currentBoard.centredCopy();
    goal = game.targetBoard.centredCopy();
}

// A win by the plan's last move shows the bonus before the spent hint goes at the next frame:
// the bonus stays until the click that starts the next game.
Hint::~Hint() {
    if (!game.wonFlag) game.panelMode = PANEL_GAME;
}

void Hint::playSound(SoundId id) {
    if (game.soundsOn) game.host->playSound(id);
}

void Hint::adopt(const Plan& moves) {
    planned.insert(planned.end(), moves.begin(), moves.end());
    for (const HintMove& m : moves) trace(fromCell(m), " -> ", toCell(m), "\n");
    if (!planned.empty()) trace("\n\nNext Move : \n  ", fromCell(planned.front()), " --> ", toCell(planned.front()), "\n");
}

void applySlide(Matrix& board, const HintMove& move) {
    if (move.fromRow == move.toRow)
        board.rotateRow(move.toCol - move.fromCol, move.fromRow);
    else
        board.rotateColumn(move.toRow - move.fromRow, move.fromCol);
}

bool Hint::advance() {
    const Matrix actual = game.currentBoard.centredCopy();
    if (planned.empty()) {
        GameState& state = game;  // this hint may be deleted with the slot
        replaceCurrentHint(nullptr);
        if (state.soundsOn) state.host->playSound(SoundId::HintDone);
        return false;
    }
    game.panelMode = PANEL_HINT;
    const HintMove m = planned.front();
    planned.pop_front();
    ++advanced;
    const int n = static_cast<int>(model.size());
    for (std::size_t i = 1; i < cells.size(); ++i)
        if (cells[i] != Cell{-1, -1}) followCell(cells[i], m, n);
    if (game.gameType == ZEN)
        applyZenMove(model, m);
    else
        applySlide(model, m);
    if (!(model == actual)) {
        trace("Aborted...\n");
        playSound(SoundId::HintAborted);
        planned.clear();
    }
    if (!planned.empty())
        trace("Next Move : \n  ", fromCell(planned.front()), " --> ", toCell(planned.front()), "\n");
    else
        trace("gotovo...\n");
    return !planned.empty();
}

Hint& currentHint(GameState& game) {
    if (!slot) slot = new DummyHint(game);
    return *slot;
}

void replaceCurrentHint(std::unique_ptr<Hint> h) {
    Hint* next = h.release();
    if (slot != next) delete slot;
    slot = next;
}

HintMove peekNextMove(Hint& h) {
    if (!h.planned.empty()) return h.planned.front();
    if (h.isReal()) replaceCurrentHint(nullptr);
    return HintMove{};
}

HintMove shownMove() {
    if (slot && !slot->planned.empty()) return slot->planned.front();
    return HintMove{};
}

void retireSpentHint() {
    if (slot && slot->isReal() && slot->planned.empty()) replaceCurrentHint(nullptr);
}

bool hintBusy() { return slot && slot->isReal(); }

void dropCurrentHint() { replaceCurrentHint(nullptr); }

Hint* slotContent() { return slot; }

} // namespace morvik::hint
