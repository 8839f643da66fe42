// Plays through openal-soft's wave-file device: the configuration below selects it before
// the library is first used, and the file it writes is read back once the device is closed.
#include "media/vorbis_writer.h"
#include "media/audio_device.h"
#include "media/ogg_sound.h"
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
    const std::filesystem::path conf = folder() / "alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << deviceOutput().string() << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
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
        std::vector<std::vector<float>> samples(static_cast<std::size_t>(channels));
        for (auto& channel : samples)
            for (int i = 0; i < static_cast<int>(seconds * 44100); ++i)
                channel.push_back(static_cast<float>(0.4 * std::sin(2.0 * std::numbers::pi * 330.0 * i / 44100)));
        std::vector<const std::vector<float>*> pointers;
        for (const auto& channel : samples) pointers.push_back(&channel);
        const std::filesystem::path file = folder() / name;
        EXPECT_TRUE(datagen::writeOggVorbis(file, pointers, 44100, 0.3f));
        return file;
    }
};

// Reads the device's float samples from its WAVE_FORMAT_EXTENSIBLE output.
std::vector<float> readDeviceOutput() {
    std::ifstream in(deviceOutput(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<float> samples;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return samples;
    std::uint16_t tag = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size;
        std::memcpy(&size, &bytes[at + 4], 4);
        const std::size_t body = at + 8, available = bytes.size() - body;
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && available >= 16) {
            std::memcpy(&tag, &bytes[body], 2);
            std::memcpy(&bits, &bytes[body + 14], 2);
            if (tag == 0xFFFE && available >= 28) std::memcpy(&tag, &bytes[body + 24], 2); // sub-format
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            EXPECT_EQ(tag, 3) << "float samples";
            EXPECT_EQ(bits, 32);
            const std::size_t count = std::min<std::size_t>(size, available) / 4;
            samples.resize(count);
            std::memcpy(samples.data(), &bytes[body], count * 4);
            break;
        }
        at = body + size + (size & 1u);
    }
    return samples;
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

    const std::vector<float> out = readDeviceOutput();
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

    OggSound music;
    EXPECT_TRUE(music.load(folder() / "missing.ogg"));
    EXPECT_EQ(music.bufferBytes(), 0u);
    std::vector<std::uint8_t> garbage = pattern(5000);
    std::memcpy(garbage.data(), "OggS", 4);
    EXPECT_TRUE(music.load(writeWave("garbage.ogg", garbage)));
    EXPECT_EQ(music.bufferBytes(), 0u);
    // A WAV file is no Ogg stream.
    EXPECT_TRUE(music.load(good));
    EXPECT_EQ(music.bufferBytes(), 0u);
}

TEST_F(SoundPlayback, OggDecodesWholeAndRestarts) {
    ASSERT_TRUE(initialiseAudio());
    OggSound mono(writeOgg("mono.ogg", 1, 1.0));
    // The path constructor reads WAV; the music is loaded through the override.
    EXPECT_EQ(mono.bufferBytes(), 0u);
    mono.load(folder() / "mono.ogg");
    EXPECT_EQ(mono.bufferBytes(), 44100u * 2);

    OggSound stereo;
    stereo.load(writeOgg("stereo.ogg", 2, 1.5));
    EXPECT_EQ(stereo.bufferBytes(), 66150u * 4);
    stereo.play();
    EXPECT_TRUE(stereo.isPlaying());
    stereo.stop();
    EXPECT_FALSE(stereo.isPlaying());
    stereo.play();
    EXPECT_TRUE(stereo.isPlaying()) << "a stopped sound starts again";

    // A stream cut in the middle still plays what could be decoded.
    std::ifstream in(writeOgg("long.ogg", 1, 8.0), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    bytes.resize(bytes.size() / 2);
    OggSound cut;
    cut.load(writeWave("cut.ogg", bytes));
    EXPECT_GT(cut.bufferBytes(), 44100u * 2);
    EXPECT_LT(cut.bufferBytes(), 8u * 44100 * 2);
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
