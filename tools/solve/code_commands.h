#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace morvik::solve {

// The game codes on the command line, for tests and for sharing a board. Each returns the exit
// status: 0, or 2 (with a line on err) for arguments that name no game.
//
// code SIZE TYPE SEED: the code of that game (TYPE basic, fixed, hidden or zen).
int runCode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// board CODE: the saved-game text the game writes for the code's game before its first move.
int runBoard(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// daily SIZE YYYY-MM-DD: the code of that day's board of that size.
int runDaily(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace morvik::solve
