#pragma once

#include <ostream>
#include <string>

namespace morvik::solve {

// Prints the hint planned for the saved game in `path`: one line per move
// "kind fromRow fromCol toRow toCol" (centred), then "track T colour C". Returns the exit
// status: 0, or 2 when the file cannot be read or is not a saved game.
int runPlan(const std::string& path, std::ostream& out, std::ostream& err);

} // namespace morvik::solve
