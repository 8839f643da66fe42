// The game's sounds on openal-soft's wave writer: effects loaded in their order, the music
// decoded off the calling thread and handed over on it, and damaged files left silent.
#include "app/game_sounds.h"
#include "device_output.h"
#include "media/vorbis_writer.h"
#include "scratch.h"
#include "sound_files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "media/audio_device.h"

namespace morvik {
namespace {

using namespace test;

const Scratch& folder() {
    static const Scratch scratch;
    return scratch;
}

const bool configured = [] {
    selectWaveDevice(folder() / "alsoft.conf", folder() / "out.wav");
    return true;
}();

const std::vector<SoundId> kEffects{SoundId::Press,       SoundId::Move,        SoundId::Line,      SoundId::Win,
                                    SoundId::ButtonClick, SoundId::ButtonHover, SoundId::MenuClick, SoundId::MenuHover,
                                    SoundId::HintStart,   SoundId::HintDone,    SoundId::HintAborted};

void writeOgg(const std::filesystem::path& file, double seconds) {
    std::vector<float> samples;
    for (int i = 0; i < static_cast<int>(seconds * 44100); ++i)
        samples.push_back(static_cast<float>(0.4 * std::sin(2.0 * std::numbers::pi * 220.0 * i / 44100)));
    std::vector<const std::vector<float>*> channels{&samples, &samples};
    ASSERT_TRUE(datagen::writeOggVorbis(file, channels, 44100, 0.3f));
}

// A data folder with every effect as a short tone (upper-case names, as an old data set might
// spell them) and the music.
std::string completeDataFolder(const Scratch& data) {
    for (SoundId id : kEffects) {
        std::string name = soundFileName(id);
        std::transform(name.begin(), name.end(), name.begin(), ::toupper);
        writeBytes(data / name, waveFile({kPcm, 1, 16, 22050}, sineWave(0.2)));
    }
    writeOgg(data / "music.ogg", 1.0);
    return data.str() + "/";
}

TEST(GameSounds, EffectsPlayAndTheMusicArrivesLater) {
    Scratch data;
    const std::string path = completeDataFolder(data);
    GameSounds sounds;
    std::atomic<bool> noticed = false;
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> noticedElsewhere = false;
    sounds.load(path, [&] {
        noticedElsewhere = std::this_thread::get_id() != caller;
        noticed = true;
    });
    ASSERT_TRUE(audioInitialised());
    for (SoundId id : kEffects) EXPECT_EQ(sounds.effect(id)->bufferBytes(), 2u * 4410) << soundFileName(id);

    // Asked for before it is decoded, the music starts once it is handed over.
    sounds.startMusic();
    EXPECT_TRUE(sounds.musicPlaying());
    sounds.waitForMusic();
    EXPECT_TRUE(noticed);
    EXPECT_TRUE(noticedElsewhere) << "decoded off the calling thread";
    EXPECT_FALSE(sounds.musicLoaded()) << "nothing reaches OpenAL before the hand-over";
    EXPECT_TRUE(sounds.takeDecodedMusic());
    EXPECT_FALSE(sounds.takeDecodedMusic()) << "handed over once";
    EXPECT_TRUE(sounds.musicLoaded());
    EXPECT_EQ(sounds.music()->bufferBytes(), 44100u * 2 * 2);
    EXPECT_TRUE(sounds.musicPlaying());
    sounds.stopMusic();
    EXPECT_FALSE(sounds.musicPlaying());

    sounds.play(SoundId::Win);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (sounds.effect(SoundId::Win)->isPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    shutdownAudio();
    const std::vector<float> out = readDeviceOutput(folder() / "out.wav");
    // A 0.2 s tone on a 44.1 kHz stereo device: most of its 17640 samples are loud.
    EXPECT_GT(loudSamples(out), 8000u);
    initialiseAudio();
}

TEST(GameSounds, DamagedFilesStaySilentAndTheRestPlays) {
    Scratch data;
    const std::string path = completeDataFolder(data);
    std::vector<std::uint8_t> truncated = waveFile({kPcm, 1, 16, 22050}, sineWave(0.2));
    truncated.resize(30);
    struct Case {
        SoundId id;
        std::vector<std::uint8_t> bytes;  // empty: the file is missing
    };
    const std::vector<Case> cases{
        {SoundId::Press, {}},
        {SoundId::Move, truncated},
        {SoundId::Line, waveFile({kPcm, 1, 24, 22050}, std::vector<std::uint8_t>(3 * 2205, 0x40))},
        {SoundId::Win, waveFile({kPcm, 3, 16, 22050}, std::vector<std::uint8_t>(6 * 2205, 0x40))},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(data / soundFileName(c.id));
        std::string upper = soundFileName(c.id);
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        std::filesystem::remove(data / upper);
        if (!c.bytes.empty()) writeBytes(data / soundFileName(c.id), c.bytes);
    }
    std::string ogg = readText(data / "music.ogg");
    for (std::size_t i = ogg.size() / 3; i < ogg.size(); i += 7) ogg[i] = static_cast<char>(ogg[i] ^ 0x5a);
    ogg.resize(ogg.size() * 2 / 3);
    writeText(data / "music.ogg", ogg);

    GameSounds sounds;
    sounds.load(path, nullptr);
    for (const Case& c : cases) EXPECT_EQ(sounds.effect(c.id)->bufferBytes(), 0u) << soundFileName(c.id);
    EXPECT_GT(sounds.effect(SoundId::HintDone)->bufferBytes(), 0u);
    for (const Case& c : cases) sounds.play(c.id);
    sounds.startMusic();
    sounds.waitForMusic();
    sounds.takeDecodedMusic();
    EXPECT_LT(sounds.music()->bufferBytes(), 44100u * 2 * 2) << "at most the undamaged start of the music";

    // An empty folder: nothing at all to load.
    Scratch empty;
    GameSounds none;
    none.load(empty.str() + "/", nullptr);
    none.play(SoundId::Win);
    none.startMusic();
    none.waitForMusic();
    none.takeDecodedMusic();
    EXPECT_FALSE(none.musicPlaying());
    EXPECT_EQ(none.music()->bufferBytes(), 0u);
}

} // namespace
} // namespace morvik
