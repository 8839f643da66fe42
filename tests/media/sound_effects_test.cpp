/*
 * Writes the sound effects into a scratch folder and checks the WAV files against kEffects, a
 * table of file names with their allowed length and peak level. One test reads the header bytes
 * directly and then passes the same bytes through parseWave, so a file has to satisfy both. The
 * others look at the long tail of 4-5.wav, at repeated runs and at a folder that does not exist.
 */
#include "media/media.h"
#include "scratch_folder.h"
#include "media/wave_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace morvik {
namespace {

using test::ScratchFolder;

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

// Built from single bytes, so the result does not depend on alignment or the machine's byte order:
// 44 AC reads as 0xAC44, or 44100.
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t le32(const std::uint8_t* p) { return le16(p) | static_cast<std::uint32_t>(le16(p + 2)) << 16; }

TEST(SoundEffects, EveryFileIsQuietMonoPcmAtItsLevel) {
    ScratchFolder dir;
    ASSERT_TRUE(datagen::writeSoundEffects(dir.path()));
    for (const EffectCase& c : kEffects) {
        SCOPED_TRACE(c.file);
        const std::vector<std::uint8_t> bytes = test::readBytes(dir / c.file);
        // Stops here on a short or missing file, since the fixed offsets below reach byte 35.
        ASSERT_GE(bytes.size(), 44u);
        // The header, read field by field: RIFF/WAVE, PCM, mono, 44100 Hz, 16 bits.
        EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
        // The RIFF size leaves out the first 8 bytes: a 1044-byte file stores 1036.
        EXPECT_EQ(le32(&bytes[4]), bytes.size() - 8);
        EXPECT_EQ(std::memcmp(&bytes[8], "WAVEfmt ", 8), 0);
        EXPECT_EQ(le16(&bytes[20]), 1);
        EXPECT_EQ(le16(&bytes[22]), 1);
        EXPECT_EQ(le32(&bytes[24]), 44100u);
        EXPECT_EQ(le16(&bytes[34]), 16);

        // And through the game's own reader.
        const auto wave = parseWave(bytes.data(), bytes.size());
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->format, WaveFormat::Mono16);
        std::vector<std::int16_t> samples(wave->samples.size() / 2);
        std::memcpy(samples.data(), wave->samples.data(), samples.size() * 2);
        const double seconds = static_cast<double>(samples.size()) / 44100;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);

        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // This also guards what follows: log10 of 0 is minus infinity, and an empty list, whose
        // peak is 0 too, has no front or back.
        ASSERT_GT(peak, 0) << "silent";
        // A level of -6 dB is a peak near 16422, and -15 dB one near 5827.
        EXPECT_NEAR(20.0 * std::log10(peak / 32767.0), c.peakDb, 0.5);
        // Soft edges: no step at the start or the end.
        EXPECT_LT(std::abs(samples.front()), 300);
        EXPECT_LT(std::abs(samples.back()), 300);
    }
}

TEST(SoundEffects, WinSoundRingsOnAfterItsLastNote) {
    ScratchFolder dir;
    ASSERT_TRUE(datagen::writeSoundEffects(dir.path()));
    const std::vector<std::uint8_t> bytes = test::readBytes(dir / "4-5.wav");
    const auto wave = parseWave(bytes.data(), bytes.size());
    ASSERT_TRUE(wave.has_value());
    std::vector<std::int16_t> samples(wave->samples.size() / 2);
    std::memcpy(samples.data(), wave->samples.data(), samples.size() * 2);
    // The five notes are over by 0.6 s; a second later the tail is still clearly heard.
    auto level = [&](double from, double to) {
        double sum = 0;
        // From 1.5 to 1.7 s is samples 66150 to 74970. The sum stops at the end of the sound but
        // is divided by the full window, so a missing part counts as silence.
        const auto a = static_cast<std::size_t>(from * 44100), b = static_cast<std::size_t>(to * 44100);
        for (std::size_t i = a; i < b && i < samples.size(); ++i) sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / double(b - a)) / 32767.0;
    };
    EXPECT_GT(level(1.5, 1.7), 0.01);
    EXPECT_LT(level(1.5, 1.7), level(0.5, 0.7));
}

TEST(SoundEffects, SameBytesOnEveryRun) {
    // Both runs write the same file names, so they need separate folders.
    ScratchFolder first, second;
    ASSERT_TRUE(datagen::writeSoundEffects(first.path()));
    ASSERT_TRUE(datagen::writeSoundEffects(second.path()));
    for (const EffectCase& c : kEffects)
        EXPECT_EQ(test::readBytes(first / c.file), test::readBytes(second / c.file)) << c.file;
}

TEST(SoundEffects, UnwritableFolderIsReported) {
    ScratchFolder dir;
    // Nothing has created this subfolder, and the writer is expected to fail rather than make it.
    EXPECT_FALSE(datagen::writeSoundEffects(dir / "no-such-folder"));
}

} // namespace
} // namespace morvik
