// On a machine without a sound card the game says so in one line and stays silent: the device
// is tried once, not once per sound, and ALSA's own error messages stay off stderr. ALSA is
// given an empty configuration, so it knows no device on any machine, and OpenAL may use it
// alone.
#include "media/audio_device.h"
#include "media/music_stream.h"
#include "media/sound.h"
#include "sound_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace morvik {
namespace {

using namespace test;

// Runs before main, so before OpenAL and ALSA are first used.
const bool configured = [] {
    std::ofstream(folder() / "empty-alsa.conf") << "";
    setenv("ALSA_CONFIG_PATH", (folder() / "empty-alsa.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    unsetenv("ALSOFT_CONF");
    unsetenv("ALSOFT_LOGLEVEL");
    return true;
}();

// Everything this process writes on stderr while `work` runs.
template <typename Work>
std::string stderrOf(Work work) {
    const std::filesystem::path file = folder() / "stderr.txt";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int sink = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(sink, STDERR_FILENO);
    close(sink);
    work();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SoundWithoutCard, OneLineForTheWholeRun) {
    writeBytes(folder() / "tone.wav", waveFile({kPcm, 1, 16}, sineWave(0.1)));
    const std::string said = stderrOf([] {
        // As many sounds as the game loads, each played, and the music.
        std::vector<std::unique_ptr<Sound>> effects;
        for (int i = 0; i < 11; ++i) {
            effects.push_back(std::make_unique<Sound>(folder() / "tone.wav"));
            effects.back()->play();
        }
        MusicStream music;
        music.open(folder() / "missing.ogg");
        music.play();
        EXPECT_FALSE(initialiseAudio()) << "asked again: still no device, and no second try";
        EXPECT_FALSE(audioInitialised());
        EXPECT_FALSE(effects.front()->isPlaying());
    });
    EXPECT_EQ(said, "morvik: no sound device: playing silent\n");
    std::filesystem::remove_all(folder());
}

} // namespace
} // namespace morvik
