#include "app/command_line.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "core/game_code.h"
#include "core/key_table.h"
#include "core/settings_table.h"
#include "program_info.h"

namespace morvik {

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "-h" || arg == "--help")) {
            // The first of --help and --version wins; a misuse found later still counts.
            if (line.action == CommandLine::Action::Play) line.action = CommandLine::Action::Help;
        } else if (!optionsEnded && (arg == "-V" || arg == "--version")) {
            if (line.action == CommandLine::Action::Play) line.action = CommandLine::Action::Version;
        } else if (!optionsEnded && (arg == "--game" || arg.starts_with("--game="))) {
            // A code is read here, before anything starts: one that is not a code starts nothing.
            const bool joined = arg != "--game";
            if (!joined && i + 1 >= argc) {
                line.action = CommandLine::Action::Misuse;
                line.problem = "--game needs a game code";
                return line;
            }
            const std::string code = joined ? arg.substr(std::string("--game=").size()) : std::string(argv[++i]);
            line.game = parseGameCode(code);
            if (!line.game) {
                line.action = CommandLine::Action::Misuse;
                line.problem = "'" + code + "' is not a game code";
                return line;
            }
        } else if (!optionsEnded && (arg == "--replay" || arg.starts_with("--replay="))) {
            // The file is read here too: a damaged one is told before any window opens.
            const bool joined = arg != "--replay";
            if (!joined && i + 1 >= argc) {
                line.action = CommandLine::Action::Misuse;
                line.problem = "--replay needs a replay file";
                return line;
            }
            const std::string file = joined ? arg.substr(std::string("--replay=").size()) : std::string(argv[++i]);
            ReplayRead read = readReplayFile(file);
            if (!read.replay) {
                line.action = CommandLine::Action::Misuse;
                line.problem = read.problem;
                return line;
            }
            line.replay = std::move(read.replay);
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            line.action = CommandLine::Action::Misuse;
            line.problem = "unknown option '" + arg + "'";
            return line;
        } else if (line.archive) {
            line.action = CommandLine::Action::Misuse;
            line.problem = "more than one archive: '" + *line.archive + "' and '" + arg + "'";
            return line;
        } else {
            line.archive = arg;
        }
    }
    // A pipe or a device would block the first read of the archive, before any window could
    // tell why and beyond the reach of the game's own handling of SIGTERM. A missing file
    // passes: the game names it in its message.
    struct stat info {};
    if (line.action == CommandLine::Action::Play && line.archive && ::stat(line.archive->c_str(), &info) == 0 &&
        !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        line.action = CommandLine::Action::Misuse;
        line.problem = "'" + *line.archive + "' is neither a data archive nor a data folder";
    }
    return line;
}

std::string usageText() {
    return std::string(
               "Usage: morvik [OPTION]... [ARCHIVE]\n"
               "A puzzle on a torus: slide rows and columns until every colour lies on one\n"
               "line through the free cell.\n"
               "\n"
               "  ARCHIVE        a data archive (.cst) or an unpacked data folder to play with\n"
               "                 instead of the installed default.cst\n"
               "\n"
               "Options:\n"
               "  -h, --help     print this help and exit\n"
               "  -V, --version  print the version and exit\n"
               "  --game CODE    play the board of a game code (such as 9VW-EZ9-NJQ)\n"
               "                 after the start screen, whichever game it offers\n"
               "  --replay FILE  watch a replay saved from the game (its board stays in\n"
               "                 play afterwards)\n"
               "  --             end of options: the next argument is the archive\n"
               "\n"
               "Files:\n"
               "  ${XDG_CONFIG_HOME:-~/.config}/MorvikAppDemo.conf\n"
               "                 settings, statistics and the saved game\n"
               "  " MORVIK_DATA_FOLDER "\n"
               "                 the data: default.cst (the archive), mrv.htb (the help book),\n"
               "                 morvik.html (the game's page) and about.png; looked for\n"
               "                 there, then in\n"
               "                 " MORVIK_DATA_FOLDER_FROM_PROGRAM " from the program's folder, then in\n"
               "                 the program's own folder\n"
               "\n"
               "Environment:\n"
               "  DISPLAY                   the X display to open (the game needs one)\n"
               "  XDG_CONFIG_HOME, HOME     where the configuration file lives\n"
               "  TMPDIR                    where the data is unpacked, in a private folder\n"
               "                            removed at exit\n"
               "  MORVIK_TIMING=1           print the start-up timings on stderr\n"
               "  MORVIK_TRACE_HINT=1       print every hint shown and every board on stderr\n"
               "  MORVIK_ABORT_ON_ASSERT=1  abort on a failed toolkit assertion (test runs)\n"
               "  MORVIK_SEED               test-only: fixes the seed of new games\n"
               "\n"
               "Settings (the setup panel's switches; kept in the configuration file):\n") +
           settingsHelpText("  ") +
           "\n"
           "Keys (right-click the main window for the menu of every command):\n" +
           keyListText("  ", 26);
}

std::string versionText() {
    return "morvik (Morvik Game) " MORVIK_VERSION "\n"
           "Licence: Expat (MIT); the bundled DejaVu font copy under its own licence.\n";
}

std::optional<int> answerCommandLine(const CommandLine& line) {
    switch (line.action) {
    case CommandLine::Action::Play: return std::nullopt;
    case CommandLine::Action::Help: std::fputs(usageText().c_str(), stdout); return 0;
    case CommandLine::Action::Version: std::fputs(versionText().c_str(), stdout); return 0;
    case CommandLine::Action::Misuse:
        std::fprintf(stderr, "morvik: %s\n", line.problem.c_str());
        // The usage follows the problem on stderr, so a script reading stdout gets nothing from a
        // refused call.
        std::fputs(usageText().c_str(), stderr);
        return 2;
    }
    // Each action returns inside the switch; this covers a value outside the enumeration and
    // treats it as a misuse.
    return 2;
}

} // namespace morvik
