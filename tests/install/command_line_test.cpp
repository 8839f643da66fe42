// The command line: read before the toolkit starts, so --help and --version work without a
// display; an unknown option prints the usage on stderr and ends with status 2. The real
// program in processes of its own, with DISPLAY unset.
#include "app/command_line.h"
#include "core/replay.h"
#include "process_runner.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace morvik {
namespace {

using namespace test;
using Action = CommandLine::Action;

// Takes the vector by value so it can put the program name in slot 0, where main's argv has it. No
// null pointer follows the last argument, so parsing has to go by the count.
CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "morvik");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, OptionsAndTheArchive) {
    struct Case {
        std::vector<const char*> args;
        Action action;
        std::optional<std::string> archive;
    };
    const std::vector<Case> cases{
        {{}, Action::Play, std::nullopt},
        {{"/tmp/big.cst"}, Action::Play, "/tmp/big.cst"},
        {{"-"}, Action::Play, "-"},
        {{"--", "-odd.cst"}, Action::Play, "-odd.cst"},
        {{"--", "--help"}, Action::Play, "--help"},
        {{"--help"}, Action::Help, std::nullopt},
        {{"-h"}, Action::Help, std::nullopt},
        {{"--version"}, Action::Version, std::nullopt},
        {{"-V"}, Action::Version, std::nullopt},
        {{"--version", "--help"}, Action::Version, std::nullopt},
        {{"--frobnicate"}, Action::Misuse, std::nullopt},
        {{"-x"}, Action::Misuse, std::nullopt},
        {{"--help", "--frobnicate"}, Action::Misuse, std::nullopt},
        {{"a.cst", "b.cst"}, Action::Misuse, "a.cst"},
        {{"/dev/null"}, Action::Misuse, "/dev/null"},
        {{"/"}, Action::Play, "/"},
        {{"/no/such/archive.cst"}, Action::Play, "/no/such/archive.cst"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const char* a : c.args) shown += std::string(a) + " ";
        SCOPED_TRACE(shown);
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.archive, c.archive);
        EXPECT_EQ(line.problem.empty(), c.action != Action::Misuse);
    }
}

TEST(CommandLine, AGameCodeToPlay) {
    struct Case {
        std::vector<const char*> args;
        Action action;
        std::optional<GameDesc> game;
        std::optional<std::string> archive;
    };
    const GameDesc reported{7, HIDDEN, 1'700'000'074};
    const std::vector<Case> cases{
        {{"--game", "9VW-EZ9-NJQ"}, Action::Play, reported, std::nullopt},
        {{"--game=9vw-ez9-njq"}, Action::Play, reported, std::nullopt},
        {{"--game", " 9VW EZ9 NJQ "}, Action::Play, reported, std::nullopt},
        {{"--game", "9VW-EZ9-NJQ", "/tmp/big.cst"}, Action::Play, reported, "/tmp/big.cst"},
        {{"--game", "9VW-EZ9-NJR"}, Action::Misuse, std::nullopt, std::nullopt},
        {{"--game", "--help"}, Action::Misuse, std::nullopt, std::nullopt},
        {{"--game="}, Action::Misuse, std::nullopt, std::nullopt},
        {{"--game"}, Action::Misuse, std::nullopt, std::nullopt},
        {{"--", "--game"}, Action::Play, std::nullopt, "--game"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const char* a : c.args) shown += std::string(a) + " ";
        SCOPED_TRACE(shown);
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.game, c.game);
        EXPECT_EQ(line.archive, c.archive);
    }
}

TEST(CommandLine, UsageNamesEverythingAndFitsATerminal) {
    const std::string usage = usageText();
    for (const char* part :
         {"Usage: morvik [OPTION]... [ARCHIVE]\n", "--help", "--version", "MorvikAppDemo.conf", "default.cst",
          "mrv.htb", "morvik.html", "about.png", "/share/games/morvik", "DISPLAY", "XDG_CONFIG_HOME", "TMPDIR", "MORVIK_TIMING",
          "MORVIK_TRACE_HINT", "MORVIK_ABORT_ON_ASSERT", "MORVIK_SEED", "--game CODE", "--replay FILE", "Ctrl+Q", "F1"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    std::size_t start = 0;
    while (start < usage.size()) {
        const std::size_t end = usage.find('\n', start);
        EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
        start = end + 1;
    }
}

#ifdef MORVIK_TEST_PROGRAM
TEST(CommandLine, TheProgramAnswersWithoutADisplay) {
    TempDir logs;
    const std::map<std::string, std::string> env{{"DISPLAY", ""}, {"HOME", logs.str()},
                                                 {"XDG_CONFIG_HOME", (logs / "config").string()}};
    // Read as an archive, a pipe nobody writes to would block the game before any window.
    const std::string pipe = (logs / "p").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Replay files: a good one, and one each of the ways one can be damaged.
    const auto replayFile = [&](const std::string& name, const std::string& text) {
        const std::string path = (logs / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    };
    const std::string goodText = replayText(Replay{GameDesc{5, BASIC, 7}, {Move::row(1, 1), Move::column(2, -2)}});
    const std::string good = replayFile("good.txt", goodText);
    const std::string cut = replayFile("cut.txt", goodText.substr(0, goodText.size() - 6));
    const std::string huge = replayFile("huge.txt", goodText + std::string(kReplayFileLimitBytes, ' '));
    const std::string binary = replayFile("binary.txt", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    const std::string missing = (logs / "missing.txt").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        bool usageOnStdout, usageOnStderr;
        std::string firstLine;  // of the output the case writes
    };
    const std::vector<Case> cases{
        {{"--help"}, 0, true, false, "Usage: morvik [OPTION]... [ARCHIVE]"},
        {{"-h"}, 0, true, false, "Usage: morvik [OPTION]... [ARCHIVE]"},
        {{"--version"}, 0, false, false, "morvik (Morvik Game) " MORVIK_TEST_VERSION},
        {{"--frobnicate"}, 2, false, true, "morvik: unknown option '--frobnicate'"},
        {{"one.cst", "two.cst"}, 2, false, true, "morvik: more than one archive: 'one.cst' and 'two.cst'"},
        {{pipe}, 2, false, true, "morvik: '" + pipe + "' is neither a data archive nor a data folder"},
        {{"/dev/null"}, 2, false, true, "morvik: '/dev/null' is neither a data archive nor a data folder"},
        // A string that is not a game code starts nothing; a mistyped one neither.
        {{"--game", "9VW-EZ9-NJR"}, 2, false, true, "morvik: '9VW-EZ9-NJR' is not a game code"},
        {{"--game=hello"}, 2, false, true, "morvik: 'hello' is not a game code"},
        {{"--game"}, 2, false, true, "morvik: --game needs a game code"},
        // A replay file that does not replay starts nothing either, and is named.
        {{"--replay", cut}, 2, false, true, "morvik: '" + cut + "' is not a replay: it announces 2 moves but holds 1"},
        {{"--replay=" + binary}, 2, false, true,
         "morvik: '" + binary + "' is not a replay: it does not start with \"morvik replay 1\""},
        {{"--replay", huge}, 2, false, true,
         "morvik: '" + huge + "' has more than 1048576 bytes, more than any replay"},
        {{"--replay", missing}, 2, false, true, "morvik: '" + missing + "' does not exist"},
        {{"--replay", pipe}, 2, false, true, "morvik: '" + pipe + "' is not a file that can be read"},
        {{"--replay"}, 2, false, true, "morvik: --replay needs a replay file"},
        // Past the command line the game needs its display, and says so.
        {{"--", "some.cst"}, 1, false, false, "morvik: no display found; set DISPLAY or start it with xvfb-run"},
        {{"--game", "9vw-ez9-njq"}, 1, false, false, "morvik: no display found; set DISPLAY or start it with xvfb-run"},
        {{"--replay", good}, 1, false, false, "morvik: no display found; set DISPLAY or start it with xvfb-run"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::vector<std::string> args{MORVIK_TEST_PROGRAM};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Process program(args, env, logs.path(), "run" + std::to_string(++run));
        const std::optional<int> status = program.wait();
        ASSERT_TRUE(status) << "ended by itself";
        EXPECT_EQ(*status, c.status) << program.errors();
        const std::string out = program.output(), err = program.errors();
        EXPECT_EQ(out == usageText(), c.usageOnStdout) << out;
        EXPECT_EQ(err.find(usageText()) != std::string::npos, c.usageOnStderr) << err;
        const std::string& written = (c.status == 0) ? out : err;
        EXPECT_EQ(written.substr(0, written.find('\n')), c.firstLine);
        EXPECT_EQ(c.status == 0 ? err : out, "") << "nothing on the other stream";
    }
}
#endif

} // namespace
} // namespace morvik
