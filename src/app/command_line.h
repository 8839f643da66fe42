#pragma once

#include <optional>
#include <string>

#include "core/game_desc.h"
#include "core/replay.h"

namespace morvik {

// What the command line asks for. It is read before the toolkit starts, so --help and
// --version work without a display.
struct CommandLine {
    enum class Action { Play, Help, Version, Misuse };
    Action action = Action::Play;
    // The archive (or unpacked data folder) to play with instead of the installed one.
    std::optional<std::string> archive;
    // --game CODE: the board to play (core/game_code.h), whichever game the start screen offers.
    std::optional<GameDesc> game;
    // --replay FILE: the replay read from the file, played after the start screen on its own
    // game's board (which it then stays in play for).
    std::optional<Replay> replay;
    // Why the command line was refused (Misuse): one line without the program's name.
    std::string problem;
};

// Options: -h/--help, -V/--version, --game CODE (or --game=CODE), --replay FILE (or
// --replay=FILE), and "--" to end them; at most one archive argument. A CODE that is not a game
// code is refused, and so is a FILE that cannot be read as a replay (core/replay.h).
// Anything else that starts with "-" is an unknown option, and an archive that is there but is
// neither a regular file nor a folder (a pipe, a device) is refused too.
CommandLine parseCommandLine(int argc, const char* const* argv);

// The text of --help: usage, the archive argument, options, files, environment and keys.
std::string usageText();
// The text of --version.
std::string versionText();

// Carries out --help, --version and a refused command line (the problem and the usage on
// stderr, status 2) and returns the exit status; nothing for a command line that plays.
std::optional<int> answerCommandLine(const CommandLine& line);

} // namespace morvik
