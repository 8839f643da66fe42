// The replay reader: a file given on the command line or opened from the menu.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/replay.h"
#include "core/replay_player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const morvik::ReplayRead read = morvik::readReplay(text);
    if (!read.replay) {
        if (read.problem.empty()) __builtin_trap();
        return 0;
    }
    // What is read writes back to a text that reads as the same replay, and plays to its end.
    const morvik::ReplayRead again = morvik::readReplay(morvik::replayText(*read.replay));
    if (!again.replay || !(*again.replay == *read.replay)) __builtin_trap();
    morvik::ReplayPlayer watch(*read.replay, 0);
    while (watch.stepForward()) {}
    if (watch.movesShown() != read.replay->moves.size()) __builtin_trap();
    return 0;
}
