// The game's sounds reach the audio device through the application's host: the generated
// data set played on openal-soft's wave writer.
#include "app_fixture.h"
#include "device_output.h"

#include <chrono>
#include <thread>

#include "media/audio_device.h"

namespace morvik {
namespace {

using namespace test;

const TempDir& deviceFolder() {
    static const TempDir scratch;
    return scratch;
}

const bool configured = [] {
    selectWaveDevice(deviceFolder() / "alsoft.conf", deviceFolder() / "out.wav");
    return true;
}();

const auto* const environment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

template <class Condition> bool waitFor(Condition done, MorvikApp& app) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        app.ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

TEST(SoundWiring, WinSoundIsHeard) {
    MorvikApp& app = freshApp();
    app.game.switches.music = false;
    app.loadSounds();
    ASSERT_TRUE(audioInitialised());
    EXPECT_FALSE(app.game.host->musicPlaying());
    app.game.host->playSound(SoundId::Win);
    const Sound* win = app.sounds.effect(SoundId::Win);
    EXPECT_GT(win->bufferBytes(), 0u);
    EXPECT_TRUE(waitFor([&] { return !win->isPlaying(); }, app));
    shutdownAudio();
    const std::vector<float> out = readDeviceOutput(deviceFolder() / "out.wav");
    EXPECT_GT(loudSamples(out), 10000u) << "samples written: " << out.size();
}

TEST(SoundWiring, MusicPlaysAtOnceAndFollowsTheSwitch) {
    ASSERT_TRUE(initialiseAudio());
    MorvikApp& app = freshApp();
    app.game.switches.music = true;
    app.loadSounds();
    EXPECT_TRUE(app.game.host->musicPlaying());

    app.runCommand(10155);  // the music switch: off
    EXPECT_FALSE(app.game.switches.music);
    EXPECT_FALSE(app.game.host->musicPlaying());
    app.runCommand(10155);  // on again: from the beginning
    app.game.host->stopMusic();
    EXPECT_FALSE(app.game.host->musicPlaying());
    shutdownAudio();
    EXPECT_FALSE(app.game.host->musicPlaying()) << "a closed device plays nothing";
}

// While the switch is on, the music that has ended is started again by the per-frame update,
// so it loops through play; switched off, it stays off; the switch is stored for the next start.
TEST(SoundWiring, TheMusicLoopsWhileItsSwitchIsOnAndTheSwitchIsKept) {
    ASSERT_TRUE(initialiseAudio());
    MorvikApp& app = freshApp();
    app.game.switches.music = true;
    app.loadSounds();
    ASSERT_TRUE(app.game.host->musicPlaying());
    app.game.host->stopMusic();  // as at its end
    ASSERT_FALSE(app.game.host->musicPlaying());
    app.game.frameUpdate(-1, -1);
    EXPECT_TRUE(app.game.host->musicPlaying()) << "started again: it loops";

    app.runCommand(CMD_MUSIC);  // off
    EXPECT_FALSE(app.game.host->musicPlaying());
    app.game.frameUpdate(-1, -1);
    EXPECT_FALSE(app.game.host->musicPlaying()) << "off stays off";
    EXPECT_FALSE(app.game.config->readBool("MusicOn", true)) << "kept for the next start";
    app.runCommand(CMD_MUSIC);  // on again
    EXPECT_TRUE(app.game.config->readBool("MusicOn", false));
    app.game.host->stopMusic();
    app.game.switches.music = false;
    shutdownAudio();
}

} // namespace
} // namespace morvik
