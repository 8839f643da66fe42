#pragma once

#include <memory>

#include <wx/timer.h>

#include "core/game_state.h"
#include "play/hint/hint_slot.h"

namespace morvik {

// With MORVIK_TRACE_HINT=1, a timer that prints the hint shown and the board whenever they change
// (hint_trace.cpp describes the lines); null otherwise. It reads the game and the hint slot it
// is given, which must outlive it.
std::unique_ptr<wxTimer> startHintTrace(const GameState& game, const hint::HintSlot& hints);

} // namespace morvik
