// The real game on a machine without a sound card: it says so in one line on stderr and plays
// silent, through the intro, the start screen (keys typed there click) and the exit screen. ALSA gets an
// empty configuration (it knows no device on any machine) and OpenAL may use it alone.
#include "process_runner.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace morvik {
namespace {

using namespace test;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(QuietWithoutSound, OneLineOnStderrForTheWholeGame) {
    TempDir home, temp, logs;
    writeText(home / "empty-alsa.conf", "");
    const std::map<std::string, std::string> env{
        {"HOME", home.str()},        {"XDG_CONFIG_HOME", (home / "config").string()},
        {"TMPDIR", temp.str()},      {"MORVIK_ABORT_ON_ASSERT", "1"},
        {"GDK_BACKEND", "x11"},      {"ALSOFT_DRIVERS", "alsa"},
        {"ALSA_CONFIG_PATH", (home / "empty-alsa.conf").string()}};
    // (unset in the child: the environment the test runs in must not choose a device)
    Process game({"/usr/bin/env", "-u", "ALSOFT_CONF", "-u", "ALSOFT_LOGLEVEL", MORVIK_TEST_PROGRAM}, env,
                 logs.path(), "silent");
    // The start screen shows once every sound and the music are loaded; keys typed there click.
    std::string screen;
    for (int i = 0; i < 150 && screen.empty() && game.running(); ++i) {
        screen = visibleWindow(game.pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_FALSE(screen.empty()) << "no start screen: " << game.errors();
    for (const char* key : {"space", "a", "b", "c"}) pressKey(screen, key);
    ASSERT_TRUE(leaveGame(game)) << game.errors();
    EXPECT_EQ(game.wait(), 0) << game.errors();

    const std::vector<std::string> lines = linesOf(game.errors());
    int noDevice = 0, fromTheLibraries = 0;
    for (const std::string& line : lines) {
        if (line == "morvik: no sound device: playing silent") ++noDevice;
        if (line.starts_with("ALSA lib") || line.starts_with("AL lib")) ++fromTheLibraries;
    }
    EXPECT_EQ(noDevice, 1) << game.errors();
    EXPECT_EQ(fromTheLibraries, 0) << game.errors();
    EXPECT_EQ(lines.size(), 1u) << game.errors();
}

} // namespace
} // namespace morvik
