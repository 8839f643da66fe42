// Without any audio device the sounds load, play and stop silently, and the music is not even
// opened for nobody to hear.
#include "app/game_sounds.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "sound_files.h"

#include <gtest/gtest.h>

#include "media/audio_device.h"

namespace morvik {
namespace {

using namespace test;

const bool configured = [] {
    setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
    unsetenv("ALSOFT_CONF");
    return true;
}();

TEST(GameSoundsWithoutDevice, EverythingRunsSilently) {
    TempDir data;
    writeBytes(data / "4-5.wav", waveFile({kPcm, 1, 16, 22050}, sineWave(0.1)));
    writeText(data / "music.ogg", "not decoded anyway");
    GameSounds sounds;
    sounds.load(data.str() + "/");
    EXPECT_FALSE(audioInitialised());
    sounds.play(SoundId::Win);
    EXPECT_EQ(sounds.effect(SoundId::Win)->bufferBytes(), 0u);
    sounds.startMusic();
    EXPECT_FALSE(sounds.musicPlaying());
    sounds.stopMusic();
    EXPECT_FALSE(sounds.musicPlaying());
}

} // namespace
} // namespace morvik
