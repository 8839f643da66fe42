// The game's sounds on openal-soft's wave writer: effects loaded in their order, the music
// heard to its end without anyone tending it, and damaged files left silent.
#include "app/game_sounds.h"
#include "device_output.h"
#include "media/vorbis_writer.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "sound_files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "media/audio_device.h"

namespace morvik {
namespace {

using namespace test;

const TempDir& folder() {
    static const TempDir scratch;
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
std::string completeDataFolder(const TempDir& data) {
    for (SoundId id : kEffects) {
        std::string name = soundFileName(id);
        std::transform(name.begin(), name.end(), name.begin(), ::toupper);
        writeBytes(data / name, waveFile({kPcm, 1, 16, 22050}, sineWave(0.2)));
    }
    writeOgg(data / "music.ogg", 1.0);
    return data.str() + "/";
}

// Waits for the music to end by itself, with time to spare for a loaded machine.
bool musicEnds(const GameSounds& sounds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (sounds.musicPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !sounds.musicPlaying();
}

TEST(GameSounds, EffectsPlayAndTheMusicIsHeardToItsEnd) {
    TempDir data;
    const std::string path = completeDataFolder(data);
    GameSounds sounds;
    sounds.load(path);
    ASSERT_TRUE(audioInitialised());
    for (SoundId id : kEffects) EXPECT_EQ(sounds.effect(id)->bufferBytes(), 2u * 4410) << soundFileName(id);

    EXPECT_FALSE(sounds.musicPlaying()) << "loading does not start it";
    sounds.startMusic();
    EXPECT_TRUE(sounds.musicPlaying());
    // Nobody tends the music while it plays: its own thread keeps it going to the end.
    EXPECT_TRUE(musicEnds(sounds));

    sounds.play(SoundId::Win);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (sounds.effect(SoundId::Win)->isPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    shutdownAudio();
    const std::vector<float> out = readDeviceOutput(folder() / "out.wav");
    // The 1 s music at 220 Hz, then the 0.2 s effect at 440 Hz, on a 44.1 kHz stereo device.
    // How much silence lies between them depends on how soon the end of the music was seen: on
    // a busy machine none at all, and the window that holds both then reads as a pitch between
    // the two. So each is told by its pitch, however many pieces it is heard in.
    const std::vector<Stretch> heard = heardStretches(out);
    const auto near = [](double hz, double pitch) { return std::fabs(hz - pitch) <= 0.1 * pitch; };
    double music = 0, effect = 0;
    bool musicBeforeEffect = true;
    std::string told;
    for (const Stretch& s : heard) {
        if (near(s.hz, 220)) music += s.seconds, musicBeforeEffect = musicBeforeEffect && effect == 0;
        if (near(s.hz, 440)) effect += s.seconds;
        told += std::to_string(static_cast<int>(s.hz)) + " Hz " + std::to_string(s.seconds) + " s; ";
    }
    SCOPED_TRACE(told);
    EXPECT_NEAR(music, 1.0, 0.12) << "the music, whole";
    EXPECT_NEAR(effect, 0.2, 0.12) << "the effect";
    EXPECT_TRUE(musicBeforeEffect);
    initialiseAudio();
}

TEST(GameSounds, DamagedFilesStaySilentAndTheRestPlays) {
    TempDir data;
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

    shutdownAudio();
    ASSERT_TRUE(initialiseAudio());
    GameSounds sounds;
    sounds.load(path);
    for (const Case& c : cases) EXPECT_EQ(sounds.effect(c.id)->bufferBytes(), 0u) << soundFileName(c.id);
    EXPECT_GT(sounds.effect(SoundId::HintDone)->bufferBytes(), 0u);
    for (const Case& c : cases) sounds.play(c.id);
    // The damaged music plays what can be decoded and ends by itself.
    sounds.startMusic();
    EXPECT_TRUE(musicEnds(sounds));

    // An empty folder: nothing at all to load.
    TempDir empty;
    GameSounds none;
    none.load(empty.str() + "/");
    none.play(SoundId::Win);
    none.startMusic();
    EXPECT_FALSE(none.musicPlaying());
    shutdownAudio();
    double music = 0;
    for (const Stretch& s : heardStretches(readDeviceOutput(folder() / "out.wav")))
        if (s.hz > 0) music += s.seconds;
    EXPECT_LT(music, 1.0) << "at most the undamaged start of the music";
    initialiseAudio();
}

} // namespace
} // namespace morvik
