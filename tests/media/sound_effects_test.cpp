#include "media/media.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "media/wave_reader.h"
#include "support/recorded_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace morvik {
namespace {

using test::TempDir;

// Both length limits are inclusive; the measured peak may differ from peakDb by 0.5 dB.
struct EffectCase {
    const char* file;
    double minSeconds;
    double maxSeconds;
    double peakDb; // expected peak level, dBFS
};

// Effects at -6 dBFS; the hover ticks and the blink are quieter on purpose.
const EffectCase kEffects[] = {
    {"2-0.wav", 0.03, 0.3, -6},          {"4-2.wav", 0.05, 0.4, -6},     {"4-3.wav", 0.1, 0.6, -6},
    {"4-4.wav", 0.5, 2.0, -6},           {"4-5.wav", 2.0, 3.5, -6},      {"5-2.wav", 0.03, 0.3, -15},
    {"5-3.wav", 0.05, 0.5, -6},          {"6-1.wav", 0.03, 0.3, -15},    {"6-2.wav", 0.05, 0.5, -6},
    {"7-1.wav", 0.5, 2.0, -6},           {"7-2.wav", 0.5, 2.0, -6},      {"7-3.wav", 0.3, 1.5, -6},
    {"8.wav", 0.3, 2.0, -6},             {"Hint Aborted.wav", 0.3, 1.5, -6},
    {"Hint blink.wav", 0.1, 1.0, -12},   {"Hint-Ok.wav", 0.5, 2.0, -6},
};

TEST(SoundEffects, EveryFileIsQuietMonoPcmAtItsLevel) {
    TempDir dir;
    ASSERT_TRUE(datagen::writeSoundEffects(dir.path()));
    for (const EffectCase& c : kEffects) {
        SCOPED_TRACE(c.file);
        const std::vector<std::uint8_t> bytes = test::readBytes(dir / c.file);
        // PCM, mono, 44100 Hz, 16 bits, as the game's own reader sees it.
        const auto wave = parseWave(bytes.data(), bytes.size());
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->format, WaveFormat::Mono16);
        EXPECT_EQ(wave->sampleRate, 44100u);
        EXPECT_TRUE(test::parseRecordedWave(bytes).complete) << "the header's sizes are the file's";
        std::vector<std::int16_t> samples(wave->samples.size() / 2);
        std::memcpy(samples.data(), wave->samples.data(), samples.size() * 2);
        const double seconds = static_cast<double>(samples.size()) / 44100;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);

        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        ASSERT_GT(peak, 0) << "silent";
        EXPECT_NEAR(20.0 * std::log10(peak / 32767.0), c.peakDb, 0.5);
        // Soft edges: no step at the start or the end.
        EXPECT_LT(std::abs(samples.front()), 300);
        EXPECT_LT(std::abs(samples.back()), 300);
    }
}

TEST(SoundEffects, WinSoundRingsOnAfterItsLastNote) {
    TempDir dir;
    ASSERT_TRUE(datagen::writeSoundEffects(dir.path()));
    const std::vector<std::uint8_t> bytes = test::readBytes(dir / "4-5.wav");
    const auto wave = parseWave(bytes.data(), bytes.size());
    ASSERT_TRUE(wave.has_value());
    std::vector<std::int16_t> samples(wave->samples.size() / 2);
    std::memcpy(samples.data(), wave->samples.data(), samples.size() * 2);
    // The five notes are over by 0.6 s; a second later the tail is still clearly heard.
    auto level = [&](double from, double to) {
        double sum = 0;
        const auto a = static_cast<std::size_t>(from * 44100), b = static_cast<std::size_t>(to * 44100);
        for (std::size_t i = a; i < b && i < samples.size(); ++i) sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / double(b - a)) / 32767.0;
    };
    EXPECT_GT(level(1.5, 1.7), 0.01);
    EXPECT_LT(level(1.5, 1.7), level(0.5, 0.7));
}

TEST(SoundEffects, SameBytesOnEveryRun) {
    TempDir first, second;
    ASSERT_TRUE(datagen::writeSoundEffects(first.path()));
    ASSERT_TRUE(datagen::writeSoundEffects(second.path()));
    for (const EffectCase& c : kEffects)
        EXPECT_EQ(test::readBytes(first / c.file), test::readBytes(second / c.file)) << c.file;
}

TEST(SoundEffects, UnwritableFolderIsReported) {
    TempDir dir;
    EXPECT_FALSE(datagen::writeSoundEffects(dir / "no-such-folder"));
}

} // namespace
} // namespace morvik
