// The test kit's reader of recorded WAVE files, on files built byte by byte: what the wave
// device writes (float, extensible), the data set's 16-bit sounds, and recordings that a device
// closed early or a crash left behind.
#include "support/recorded_wave.h"
#include "support/temp_dir.h"
#include "wave_bytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace morvik {
namespace {

using namespace test;

std::vector<std::uint8_t> floats(const std::vector<float>& values) {
    std::vector<std::uint8_t> bytes(values.size() * 4);
    if (!values.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

const FormatSpec kDevice{kExtensible, 2, 32, 44100, 3, kFloat};

TEST(RecordedWave, ReadsWhatWasWritten) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        int channels;
        std::vector<float> samples;
        bool complete;
    };
    std::vector<std::uint8_t> cut = waveFile(kDevice, floats({0.5f, -0.5f, 0.25f, -0.25f}));
    cut.resize(cut.size() - 6);  // the last frame's right sample and half its left one
    std::vector<std::uint8_t> pcm;
    for (std::uint16_t v : {0x4000, 0xC000, 0x0000}) putLe(pcm, v, 2);
    const std::vector<Case> cases{
        {"a device closed before its first period", waveFile(kDevice, {}), 2, {}, true},
        {"float stereo from the device", waveFile(kDevice, floats({0.5f, -0.5f, 0.25f, 1.0f})), 2,
         {0.5f, -0.5f, 0.25f, 1.0f}, true},
        {"float, plain format", waveFile({kFloat, 1, 32, 48000}, floats({-1.0f})), 1, {-1.0f}, true},
        {"16-bit PCM", waveFile({kPcm, 1, 16, 22050}, pcm), 1, {0.5f, -0.5f, 0.0f}, true},
        {"a recording cut short", cut, 2, {0.5f, -0.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordedWave wave = parseRecordedWave(c.file);
        EXPECT_EQ(wave.channels, c.channels);
        EXPECT_EQ(wave.samples, c.samples);
        EXPECT_EQ(wave.complete, c.complete);
    }
}

TEST(RecordedWave, WhatIsNoRecordingReadsAsNothing) {
    std::vector<std::uint8_t> noData;
    putChunk(noData, "fmt ", fmtBody(kDevice));
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases{
        {"no bytes", {}},
        {"not RIFF", {'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"no data chunk", riff(noData)},
        {"24-bit samples", waveFile({kPcm, 1, 24, 22050}, std::vector<std::uint8_t>(9, 1))},
        {"data before its format", riff([] {
             std::vector<std::uint8_t> chunks;
             putChunk(chunks, "data", floats({0.5f}));
             return chunks;
         }())},
    };
    for (const auto& [what, file] : cases) {
        const RecordedWave wave = parseRecordedWave(file);
        EXPECT_EQ(wave.channels, 0) << what;
        EXPECT_TRUE(wave.samples.empty()) << what;
    }
    const TempDir dir;
    EXPECT_TRUE(readRecordedWave(dir / "never-written.wav").samples.empty());
}

TEST(RecordedWave, OneChannelOfMany) {
    const RecordedWave wave = parseRecordedWave(waveFile(kDevice, floats({0.1f, 0.2f, 0.3f, 0.4f})));
    EXPECT_EQ(wave.channel(0), (std::vector<float>{0.1f, 0.3f}));
    EXPECT_EQ(wave.channel(1), (std::vector<float>{0.2f, 0.4f}));
    EXPECT_TRUE(wave.channel(2).empty());
}

} // namespace
} // namespace morvik
