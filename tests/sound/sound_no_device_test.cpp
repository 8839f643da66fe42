// With no usable output (the only driver allowed does not exist) every sound operation runs
// and stays silent.
#include "media/audio_device.h"
#include "media/music_stream.h"
#include "media/sound.h"
#include "sound_files.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace test;

// Names a driver that does not exist from a static initialiser, so the setting is in place before
// the first OpenAL call, then works sounds and music without a device. Clearing ALSOFT_CONF keeps
// a configuration file named there out of play.
const bool configured = [] {
    setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
    unsetenv("ALSOFT_CONF");
    return true;
}();

TEST(SoundWithoutDevice, EverythingIsSilentAndSafe) {
    EXPECT_TRUE(audioOutputDevices().empty());
    EXPECT_FALSE(initialiseAudio());
    EXPECT_FALSE(initialiseAudio()) << "tried again, still nothing";
    EXPECT_FALSE(audioInitialised());

    const TempDir scratch{"morvik-sound"};
    const std::filesystem::path& dir = scratch.path();
    writeBytes(dir / "tone.wav", waveFile({kPcm, 1, 16}, sineWave(0.1)));
    {
        Sound sound(dir / "tone.wav");
        EXPECT_TRUE(sound.load(dir / "tone.wav"));
        sound.play();
        EXPECT_FALSE(sound.isPlaying());
        sound.stop();
        EXPECT_EQ(sound.bufferBytes(), 0u);

        MusicStream music;
        EXPECT_FALSE(music.open(dir / "missing.ogg"));
        music.play();
        EXPECT_FALSE(music.isPlaying());
        music.stop();
    }
    shutdownAudio();
}

} // namespace
} // namespace morvik
