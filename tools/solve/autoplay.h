#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace morvik::solve {

struct AutoplayOptions {
    std::vector<std::uint32_t> sizes;
    std::vector<std::int32_t> types;
    std::uint32_t games = 0;
    std::int64_t seed = 0;
    std::uint32_t maxMoves = 100000;
    // The player presses the hint button before every move, not only when no plan is on show.
    bool askEveryMove = false;
    // Names every game that is not solved, with the position and the move it stopped at.
    bool verbose = false;
};

// false with a message on an unknown option, a missing or out-of-range value.
bool parseAutoplayOptions(const std::vector<std::string>& args, AutoplayOptions& options, std::string& error);
// Prints one line per size and type and the total; true when every game was solved.
bool runAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& log);

} // namespace morvik::solve
