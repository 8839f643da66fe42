// Plays through openal-soft's wave-file device: the configuration below selects it before
// the library is first used, and the file it writes is read back once the device is closed.
#include "device_output.h"
#include "media/vorbis_writer.h"
#include "media/audio_device.h"
#include "media/music_stream.h"
#include "media/ogg_vorbis_reader.h"
#include "media/sound.h"
#include "sound_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

namespace morvik {
namespace {

using namespace test;

std::filesystem::path deviceOutput() { return folder() / "out.wav"; }


// Runs before main, so before any OpenAL call.
const bool configured = [] {
    selectWaveDevice(folder() / "alsoft.conf", deviceOutput());
    return true;
}();

class SoundPlayback : public ::testing::Test {
protected:
    static void TearDownTestSuite() {
        shutdownAudio();
        std::error_code ignored;
        std::filesystem::remove_all(folder(), ignored);
    }

    std::filesystem::path writeWave(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path file = folder() / name;
        writeBytes(file, bytes);
        return file;
    }

    std::filesystem::path writeOgg(const std::string& name, int channels, double seconds) {
        return writeTones(name, channels, 44100, {{330.0, seconds}});
    }

    // Music made of tones one after the other (silence for hz 0), every channel the same.
    std::filesystem::path writeTones(const std::string& name, int channels, int rate, const std::vector<Stretch>& tones) {
        std::vector<float> samples;
        for (const Stretch& tone : tones)
            for (int i = 0; i < static_cast<int>(tone.seconds * rate); ++i)
                samples.push_back(static_cast<float>(0.4 * std::sin(2.0 * std::numbers::pi * tone.hz * i / rate)));
        std::vector<const std::vector<float>*> pointers(static_cast<std::size_t>(channels), &samples);
        const std::filesystem::path file = folder() / name;
        EXPECT_TRUE(datagen::writeOggVorbis(file, pointers, rate, 0.3f));
        return file;
    }
};

// What a fresh device around `play` heard: stretches of tone and silence, the silence before
// the first sound and after the last left out, and the longest break inside the sound.
struct Heard {
    std::vector<Stretch> stretches;
    std::size_t longestBreak = 0;
};

Heard heardWhile(const std::function<void()>& play) {
    shutdownAudio();
    EXPECT_TRUE(initialiseAudio());
    play();
    shutdownAudio();
    const std::vector<float> out = readDeviceOutput(deviceOutput());
    Heard heard{heardStretches(out), test::longestBreak(out)};
    std::vector<Stretch>& stretches = heard.stretches;
    while (!stretches.empty() && stretches.back().hz == 0) stretches.pop_back();
    while (!stretches.empty() && stretches.front().hz == 0) stretches.erase(stretches.begin());
    return heard;
}

// Waits for the music to end by itself, with time to spare for a loaded machine.
bool playsToItsEnd(const MusicStream& music) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (music.isPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !music.isPlaying();
}

// Music of four tones, 0.6 s each: longer than the stream queues at once, so it is only heard
// whole when the stream refills its buffers, and a piece lost or played twice shows as a tone
// too short or out of order.
const std::vector<Stretch> kTones{{300, 0.6}, {500, 0.6}, {700, 0.6}, {900, 0.6}};
// Silence that ends by itself: a clock in the device's own time.
const std::vector<Stretch> kPause{{0, 1.0}};

// Whether `heard`, from `from` on, holds the first `count` tones of the music, every one but
// the last whole (the last may have been cut short by a stop).
bool startOfMusic(const std::vector<Stretch>& heard, std::size_t from, std::size_t count, bool lastWhole) {
    if (count == 0 || count > kTones.size() || from + count > heard.size()) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const Stretch& got = heard[from + i];
        const Stretch& tone = kTones[i];
        if (std::fabs(got.hz - tone.hz) > 0.08 * tone.hz) return false;
        const bool whole = std::fabs(got.seconds - tone.seconds) <= 0.12;
        if ((i + 1 < count || lastWhole) ? !whole : got.seconds > tone.seconds + 0.12) return false;
    }
    return true;
}

std::string describe(const std::vector<Stretch>& heard) {
    std::string text;
    for (const Stretch& s : heard) text += std::to_string(static_cast<int>(s.hz)) + " Hz " + std::to_string(s.seconds) + " s; ";
    return text;
}

TEST_F(SoundPlayback, GeneratedWaveIsHeardOnTheDevice) {
    ASSERT_TRUE(initialiseAudio());
    EXPECT_FALSE(audioOutputDevices().empty());
    Sound sound(writeWave("tone.wav", waveFile({kPcm, 1, 16, 22050}, sineWave(0.3))));
    EXPECT_EQ(sound.bufferBytes(), static_cast<std::size_t>(0.3 * 22050) * 2);
    sound.play();
    EXPECT_TRUE(sound.isPlaying());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (sound.isPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(sound.isPlaying()) << "the sound ends by itself";
    shutdownAudio();

    const std::vector<float> out = readDeviceOutput(deviceOutput());
    float peak = 0.0f;
    std::size_t loud = 0;
    for (float s : out) {
        peak = std::max(peak, std::fabs(s));
        if (std::fabs(s) > 0.05f) ++loud;
    }
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 1.0f);
    // Stereo output: 0.3 s at 44.1 kHz is about 26000 samples, most of a sine above 0.05.
    EXPECT_GT(loud, 10000u);
}

TEST_F(SoundPlayback, EveryPlayableLayoutFillsTheBuffer) {
    ASSERT_TRUE(initialiseAudio());
    struct Case {
        FormatSpec format;
        std::size_t bytes;
    };
    const Case cases[] = {
        {{kPcm, 1, 8}, 200},   {{kPcm, 2, 8}, 200},   {{kPcm, 2, 16}, 400},
        {{kPcm, 4, 16}, 800},  {{kExtensible, 2, 16, 22050, 48}, 400},
        {{kExtensible, 6, 16, 22050, 63}, 1200},      {{kExtensible, 7, 16, 22050, 319}, 1400},
        {{kExtensible, 8, 16, 22050, 1599}, 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format.channels * 100 + c.format.bits);
        Sound sound(writeWave("layout.wav", waveFile(c.format, pattern(c.bytes))));
        EXPECT_EQ(sound.bufferBytes(), c.bytes);
    }
}

TEST_F(SoundPlayback, UnreadableFilesLeaveTheSoundSilent) {
    ASSERT_TRUE(initialiseAudio());
    const std::filesystem::path good = writeWave("good.wav", waveFile({kPcm, 1, 16}, sineWave(0.1)));
    Sound sound(good);
    ASSERT_GT(sound.bufferBytes(), 0u);
    // A failed load also drops the samples of the earlier one.
    EXPECT_TRUE(sound.load(folder() / "missing.wav"));
    EXPECT_EQ(sound.bufferBytes(), 0u);
    sound.play();
    sound.stop();
    EXPECT_FALSE(sound.isPlaying());

    EXPECT_TRUE(sound.load(writeWave("24bit.wav", waveFile({kPcm, 1, 24}, pattern(300)))));
    EXPECT_EQ(sound.bufferBytes(), 0u);

}

TEST_F(SoundPlayback, TheReaderGivesTheWholeMusicInPiecesOfAnySizeAndAgainFromTheStart) {
    OggVorbisReader mono;
    ASSERT_TRUE(mono.open(writeOgg("mono.ogg", 1, 1.0)));
    EXPECT_EQ(mono.channels(), 1);
    EXPECT_EQ(mono.sampleRate(), 44100);
    OggVorbisReader stereo;
    ASSERT_TRUE(stereo.open(writeOgg("stereo.ogg", 2, 1.5)));
    EXPECT_EQ(stereo.frameBytes(), 4u);

    const auto readAll = [](OggVorbisReader& reader, std::size_t pieceBytes) {
        std::vector<char> all, piece(pieceBytes);
        for (std::size_t got; (got = reader.read(piece.data(), piece.size())) > 0;) {
            EXPECT_EQ(got % reader.frameBytes(), 0u) << "whole frames";
            all.insert(all.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got));
        }
        return all;
    };
    const std::vector<char> whole = readAll(stereo, 1u << 24);
    EXPECT_EQ(whole.size(), 66150u * 4);
    // Sizes that are no whole number of frames, one frame, and the stream's own buffer size.
    for (const std::size_t pieceBytes : {4u, 7u, 1001u, 88200u}) {
        SCOPED_TRACE(pieceBytes);
        ASSERT_TRUE(stereo.rewind());
        EXPECT_EQ(readAll(stereo, pieceBytes), whole);
    }
    EXPECT_EQ(readAll(mono, 1000).size(), 44100u * 2);
}

TEST_F(SoundPlayback, MusicIsHeardWholeAndInOrderOnceAndThenStaysQuiet) {
    struct Case {
        int channels;
        int rate;
    };
    for (const Case c : {Case{2, 44100}, Case{1, 22050}}) {
        SCOPED_TRACE(c.channels * 100000 + c.rate);
        const std::filesystem::path tones = writeTones("tones.ogg", c.channels, c.rate, kTones);
        const std::filesystem::path pause = writeTones("pause.ogg", 1, 44100, kPause);
        const Heard heard = heardWhile([&] {
            MusicStream music, quiet;
            ASSERT_TRUE(music.open(tones));
            ASSERT_TRUE(quiet.open(pause));
            music.play();
            EXPECT_TRUE(music.isPlaying());
            EXPECT_TRUE(playsToItsEnd(music));
            // Nothing may follow the end by itself while the pause plays.
            quiet.play();
            EXPECT_TRUE(playsToItsEnd(quiet));
        });
        EXPECT_EQ(heard.stretches.size(), kTones.size()) << describe(heard.stretches);
        EXPECT_TRUE(startOfMusic(heard.stretches, 0, kTones.size(), true)) << describe(heard.stretches);
        // A buffer queued late leaves a break of its own; a tone crossing zero, a few samples.
        EXPECT_LT(heard.longestBreak, 20u);
    }
}

TEST_F(SoundPlayback, StopSilencesTheMusicAndPlayStartsItFromTheBeginning) {
    const std::filesystem::path tones = writeTones("tones.ogg", 2, 44100, kTones);
    const std::filesystem::path pause = writeTones("pause.ogg", 1, 44100, kPause);
    const std::vector<Stretch> heard = heardWhile([&] {
        MusicStream music, quiet;
        ASSERT_TRUE(music.open(tones));
        ASSERT_TRUE(quiet.open(pause));
        // The silent stream measures out the music's time on the device: once it has played,
        // the music has been heard for about as long.
        const auto hearForAPause = [&] {
            quiet.play();
            EXPECT_TRUE(playsToItsEnd(quiet));
        };
        music.play();
        hearForAPause();
        music.stop();
        EXPECT_FALSE(music.isPlaying());
        hearForAPause();
        music.play();
        hearForAPause();
        music.play();
        EXPECT_TRUE(playsToItsEnd(music));
    }).stretches;
    SCOPED_TRACE(describe(heard));
    // The start of the music; the pause; the start again, cut short by a third start that is
    // heard whole.
    std::size_t silence = 0;
    while (silence < heard.size() && heard[silence].hz != 0) ++silence;
    ASSERT_LT(silence, heard.size()) << "a silence after the stop";
    EXPECT_TRUE(startOfMusic(heard, 0, silence, false));
    EXPECT_GE(heard[silence].seconds, 0.9) << "the music stays stopped while the pause plays";
    const std::size_t second = silence + 1;
    ASSERT_GT(heard.size(), second + kTones.size());
    const std::size_t cut = heard.size() - kTones.size() - second;
    EXPECT_TRUE(startOfMusic(heard, second, cut, false));
    EXPECT_TRUE(startOfMusic(heard, second + cut, kTones.size(), true)) << "heard whole from its beginning";
}

TEST_F(SoundPlayback, MusicThatCannotBePlayedStaysSilent) {
    std::vector<std::uint8_t> garbage = pattern(5000);
    std::memcpy(garbage.data(), "OggS", 4);
    const std::filesystem::path wave = writeWave("good.wav", waveFile({kPcm, 1, 16}, sineWave(0.1)));
    // Three channels: a layout the music does not play.
    const std::filesystem::path threeChannels = [&] {
        std::vector<float> samples(4410, 0.1f);
        std::vector<const std::vector<float>*> channels(3, &samples);
        const std::filesystem::path file = folder() / "three.ogg";
        EXPECT_TRUE(datagen::writeOggVorbis(file, channels, 44100, 0.3f));
        return file;
    }();
    const std::vector<std::filesystem::path> files{folder() / "missing.ogg", writeWave("garbage.ogg", garbage),
                                                   wave /* a WAV file is no Ogg stream */, threeChannels};
    const std::vector<Stretch> heard = heardWhile([&] {
        for (const std::filesystem::path& file : files) {
            SCOPED_TRACE(file.filename());
            MusicStream music;
            EXPECT_FALSE(music.open(file));
            music.play();
            EXPECT_FALSE(music.isPlaying());
            music.stop();
        }
    }).stretches;
    EXPECT_TRUE(heard.empty()) << describe(heard);

    // A stream cut in the middle plays what can be decoded, then ends by itself.
    std::ifstream in(writeTones("long.ogg", 1, 44100, {{330.0, 8.0}}), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    bytes.resize(bytes.size() / 2);
    const std::filesystem::path cut = writeWave("cut.ogg", bytes);
    const std::vector<Stretch> heardCut = heardWhile([&] {
        MusicStream music;
        ASSERT_TRUE(music.open(cut));
        music.play();
        EXPECT_TRUE(playsToItsEnd(music));
    }).stretches;
    ASSERT_EQ(heardCut.size(), 1u) << describe(heardCut);
    EXPECT_GT(heardCut[0].seconds, 1.0);
    EXPECT_LT(heardCut[0].seconds, 7.0);
}

TEST_F(SoundPlayback, ClosingTheDeviceWhileTheMusicPlaysEndsItsThreadFirst) {
    const std::filesystem::path tones = writeTones("tones.ogg", 2, 44100, kTones);
    ASSERT_TRUE(initialiseAudio());
    auto music = std::make_unique<MusicStream>();
    ASSERT_TRUE(music->open(tones));
    music->play();
    EXPECT_TRUE(music->isPlaying());
    shutdownAudio();
    EXPECT_FALSE(music->isPlaying());
    music->play();
    EXPECT_FALSE(music->isPlaying()) << "silent for the rest of its life";
    // A new device serves a new stream; the old one's names must leave it alone.
    const Heard heard = heardWhile([&] {
        MusicStream fresh;
        ASSERT_TRUE(fresh.open(tones));
        fresh.play();
        music.reset();
        EXPECT_TRUE(playsToItsEnd(fresh));
    });
    EXPECT_TRUE(startOfMusic(heard.stretches, 0, kTones.size(), true)) << describe(heard.stretches);
    EXPECT_LT(heard.longestBreak, 20u);
}

TEST_F(SoundPlayback, SoundsOfAClosedDeviceStaySilentAndLeaveNewOnesAlone) {
    ASSERT_TRUE(initialiseAudio());
    const std::filesystem::path tone = writeWave("tone.wav", waveFile({kPcm, 1, 16}, sineWave(0.5)));
    auto old = std::make_unique<Sound>(tone);
    ASSERT_GT(old->bufferBytes(), 0u);
    shutdownAudio();
    ASSERT_TRUE(initialiseAudio());
    Sound fresh(tone);
    EXPECT_EQ(old->bufferBytes(), 0u);
    old->play();
    EXPECT_FALSE(old->isPlaying());
    // The old sound's OpenAL names may equal the new one's; deleting it must not touch them.
    old.reset();
    EXPECT_GT(fresh.bufferBytes(), 0u);
    fresh.play();
    EXPECT_TRUE(fresh.isPlaying());
}

} // namespace
} // namespace morvik
