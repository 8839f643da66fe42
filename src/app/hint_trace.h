#pragma once

#include <memory>

class wxTimer;

namespace morvik {

class GameState;
namespace hint {
class HintSlot;
}

// With MORVIK_TRACE_HINT=1, a timer that prints the shown hint and the board whenever they
// change (hint_trace.cpp describes the lines); nullptr otherwise. The caller keeps it as long
// as the game and the hint slot it watches.
std::unique_ptr<wxTimer> startHintTrace(const GameState& game, const hint::HintSlot& hints);

} // namespace morvik
