#include "play/hint/hint_slot.h"

#include "core/game_state.h"

namespace morvik::hint {

HintSlot::HintSlot(GameState& state) : game(state) {}

Hint& HintSlot::current() {
    if (!hint) hint = std::make_unique<DummyHint>(game);
    return *hint;
}

void HintSlot::replace(std::unique_ptr<Hint> next) {
    // The slot already owns this object, so letting `next` destroy it would leave `hint` dangling.
    if (next.get() == hint.get()) {
        (void)next.release();  // the same hint again: it stays where it is
        return;
    }
    const bool left = hint != nullptr;
    hint = std::move(next);
    if (left && !game.wonFlag) game.panelMode = PANEL_GAME;
}

void HintSlot::follow() {
    switch (current().advance()) {
    case FollowResult::Idle: break;
    case FollowResult::Spent:
        drop();
        sound(SoundId::HintDone);
        break;
    case FollowResult::Followed: game.panelMode = PANEL_HINT; break;
    // The hint stays in the slot with an empty plan until a later call drops it.
    case FollowResult::Aborted:
        game.panelMode = PANEL_HINT;
        sound(SoundId::HintAborted);
        break;
    }
}

HintMove HintSlot::peekNext() {
    Hint& h = current();
    if (!h.planned.empty()) return h.planned.front();
    if (h.isReal()) drop();
    return HintMove{};
}

HintMove HintSlot::shownMove() const {
    if (hint && !hint->planned.empty()) return hint->planned.front();
    return HintMove{};
}

void HintSlot::retireSpent() {
    if (busy() && hint->planned.empty()) drop();
}

void HintSlot::sound(SoundId id) {
    if (game.switches.sounds) game.host->playSound(id);
}

} // namespace morvik::hint
