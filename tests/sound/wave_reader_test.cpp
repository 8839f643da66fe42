/*
 * Feeds in-memory WAVE files to parseWave and checks what comes back: a filled WaveData for
 * layouts it supports, an empty optional for everything else. The files are put together by the
 * helpers of wave_bytes.h, either whole through waveFile or chunk by chunk through putChunk and
 * riff, so a test can spoil one detail and leave the rest valid. A table covers the sample
 * layouts, and further tests cover truncation, chunk order and sizes, and the outer header. No
 * file or sound device is touched, and the tests share no mutable state.
 */
#include "media/wave_reader.h"
#include "wave_bytes.h"

#include <gtest/gtest.h>

#include <optional>

namespace morvik {
namespace {

using namespace test;

// An empty vector may pass a null pointer with size 0, so parseWave has to cope with that pair.
std::optional<WaveData> parse(const std::vector<std::uint8_t>& bytes) { return parseWave(bytes.data(), bytes.size()); }

struct LayoutCase {
    const char* name;
    // Fields a row leaves out keep the FormatSpec defaults: rate 22050, mask 0, PCM sub-format,
    // and a block align worked out from channels and bits.
    FormatSpec format;
    // Empty when parseWave must refuse the layout.
    std::optional<WaveFormat> expected;
};

// In the accepted extensible rows the mask has one bit set per channel: 1599 is 63 + 512 + 1024,
// eight bits for eight channels. Masks 3 and 48 both describe two channels, so only the mask tells
// Stereo16 from Rear16.
const LayoutCase kLayouts[] = {
    {"pcm mono 8", {kPcm, 1, 8}, WaveFormat::Mono8},
    {"pcm mono 16", {kPcm, 1, 16}, WaveFormat::Mono16},
    {"pcm stereo 8", {kPcm, 2, 8}, WaveFormat::Stereo8},
    {"pcm stereo 16", {kPcm, 2, 16}, WaveFormat::Stereo16},
    {"pcm quad 16", {kPcm, 4, 16}, WaveFormat::Quad16},
    {"ext mono 8, mask 4", {kExtensible, 1, 8, 22050, 4}, WaveFormat::Mono8},
    {"ext mono 16, mask 4", {kExtensible, 1, 16, 22050, 4}, WaveFormat::Mono16},
    {"ext stereo 8, mask 3", {kExtensible, 2, 8, 22050, 3}, WaveFormat::Stereo8},
    {"ext stereo 16, mask 3", {kExtensible, 2, 16, 22050, 3}, WaveFormat::Stereo16},
    {"ext rear 16, mask 48", {kExtensible, 2, 16, 22050, 48}, WaveFormat::Rear16},
    {"ext quad 16, mask 51", {kExtensible, 4, 16, 22050, 51}, WaveFormat::Quad16},
    {"ext 5.1 16, mask 63", {kExtensible, 6, 16, 22050, 63}, WaveFormat::Surround51_16},
    {"ext 6.1 16, mask 319", {kExtensible, 7, 16, 22050, 319}, WaveFormat::Surround61_16},
    {"ext 7.1 16, mask 1599", {kExtensible, 8, 16, 22050, 1599}, WaveFormat::Surround71_16},
    // Refused layouts.
    {"pcm mono 24", {kPcm, 1, 24}, std::nullopt},
    {"pcm 3 channels", {kPcm, 3, 16}, std::nullopt},
    {"pcm quad 8", {kPcm, 4, 8}, std::nullopt},
    {"pcm 6 channels without mask", {kPcm, 6, 16}, std::nullopt},
    {"float tag", {kFloat, 2, 32}, std::nullopt},
    {"ext stereo with mono mask", {kExtensible, 2, 16, 22050, 4}, std::nullopt},
    {"ext rear 8", {kExtensible, 2, 8, 22050, 48}, std::nullopt},
    {"ext 5.1 8", {kExtensible, 6, 8, 22050, 63}, std::nullopt},
    {"ext 3 channels", {kExtensible, 3, 16, 22050, 7}, std::nullopt},
    {"ext stereo 24", {kExtensible, 2, 24, 22050, 3}, std::nullopt},
    {"ext float sub-format", {kExtensible, 2, 16, 22050, 3, kFloat}, std::nullopt},
    {"block align disagrees", {kPcm, 2, 16, 22050, 0, kPcm, 2}, std::nullopt},
    {"sample rate 0", {kPcm, 1, 16, 0}, std::nullopt},
};

TEST(WaveReader, LayoutsOfTheTable) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        // The widest frames take 12, 14 and 16 bytes, and 672 is 56, 48 and 42 of them, so no
        // sample is cut off and the data must come back unchanged.
        const std::vector<std::uint8_t> data = pattern(672); // whole frames of every layout
        const auto wave = parse(waveFile(c.format, data));
        // A mismatch ends the whole test here, so later rows go unchecked; it also makes both
        // dereferences below valid.
        ASSERT_EQ(wave.has_value(), c.expected.has_value());
        if (!wave) continue;
        EXPECT_EQ(wave->format, *c.expected);
        EXPECT_EQ(wave->channels, c.format.channels);
        EXPECT_EQ(wave->bitsPerSample, c.format.bits);
        EXPECT_EQ(wave->sampleRate, c.format.rate);
        EXPECT_EQ(wave->samples, data);
    }
}

// The surround names cannot be derived from the enumerators: Surround51_16 becomes 51CHN16.
TEST(WaveReader, FormatNamesAreOpenAlNames) {
    EXPECT_EQ(openAlFormatName(WaveFormat::Mono8), "AL_FORMAT_MONO8");
    EXPECT_EQ(openAlFormatName(WaveFormat::Stereo16), "AL_FORMAT_STEREO16");
    EXPECT_EQ(openAlFormatName(WaveFormat::Rear16), "AL_FORMAT_REAR16");
    EXPECT_EQ(openAlFormatName(WaveFormat::Surround51_16), "AL_FORMAT_51CHN16");
    EXPECT_EQ(openAlFormatName(WaveFormat::Surround61_16), "AL_FORMAT_61CHN16");
    EXPECT_EQ(openAlFormatName(WaveFormat::Surround71_16), "AL_FORMAT_71CHN16");
}

TEST(WaveReader, EveryTruncationIsRefusedOrCutToWholeFrames) {
    const FormatSpec stereo16{kPcm, 2, 16};
    const std::vector<std::uint8_t> file = waveFile(stereo16, pattern(400));
    // 12 bytes of RIFF header, 8 + 16 for the fmt chunk and 8 for the data chunk's header.
    const std::size_t headerBytes = 44;
    for (std::size_t length = 0; length <= file.size(); ++length) {
        SCOPED_TRACE(length);
        // A copy of exactly this length, so a read past the end shows under the sanitizers.
        const std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
        const auto wave = parse(cut);
        // From 44 to 47 bytes the headers are complete but no whole 4-byte frame follows, which
        // counts as no samples.
        if (length < headerBytes + 4) {
            EXPECT_FALSE(wave.has_value());
        } else {
            ASSERT_TRUE(wave.has_value());
            // The data chunk still claims 400 bytes, so the reader must go by what is there: at
            // length 51, 7 bytes remain and 4 are kept.
            EXPECT_EQ(wave->samples.size(), (length - headerBytes) / 4 * 4);
        }
    }
}

// Each case rebuilds the chunks and riff writes a matching outer size, so a refusal comes from the
// chunks themselves.
TEST(WaveReader, ChunkStructure) {
    const FormatSpec mono8{kPcm, 1, 8};
    const std::vector<std::uint8_t> fmt = fmtBody(mono8);
    const std::vector<std::uint8_t> odd = pattern(5);

    std::vector<std::uint8_t> chunks;
    // Odd-sized chunks before and around the ones that matter are skipped with their pad byte.
    putChunk(chunks, "LIST", pattern(3));
    putChunk(chunks, "fmt ", fmt);
    putChunk(chunks, "fact", pattern(1));
    putChunk(chunks, "data", odd);
    auto wave = parse(riff(chunks));
    ASSERT_TRUE(wave.has_value());
    // Five samples, not six: the pad byte is not part of the data.
    EXPECT_EQ(wave->samples, odd);

    // Without the pad byte the next header is read one byte early and the file is refused.
    chunks.clear();
    // The fmt tag now starts at offset 11 of the chunks, while a reader that skips a pad byte
    // looks for it at 12.
    putChunk(chunks, "LIST", pattern(3), false);
    putChunk(chunks, "fmt ", fmt);
    putChunk(chunks, "data", odd);
    EXPECT_FALSE(parse(riff(chunks)).has_value());

    chunks.clear();
    putChunk(chunks, "fmt ", fmt);
    EXPECT_FALSE(parse(riff(chunks))) << "no data chunk";

    chunks.clear();
    putChunk(chunks, "data", odd);
    EXPECT_FALSE(parse(riff(chunks))) << "no fmt chunk";

    chunks.clear();
    putChunk(chunks, "data", odd);
    putChunk(chunks, "fmt ", fmt);
    EXPECT_FALSE(parse(riff(chunks))) << "data before fmt";

    chunks.clear();
    putChunk(chunks, "fmt ", fmt);
    putChunk(chunks, "fmt ", fmt);
    putChunk(chunks, "data", odd);
    EXPECT_FALSE(parse(riff(chunks))) << "two fmt chunks";

    chunks.clear();
    // Drops the last two bytes, the bits per sample; the chunk's size field honestly says 14.
    putChunk(chunks, "fmt ", std::vector<std::uint8_t>(fmt.begin(), fmt.begin() + 14));
    putChunk(chunks, "data", odd);
    EXPECT_FALSE(parse(riff(chunks))) << "fmt chunk too short";

    chunks.clear();
    putChunk(chunks, "fmt ", fmt);
    putChunk(chunks, "data", {});
    EXPECT_FALSE(parse(riff(chunks))) << "no samples";

    chunks.clear();
    putChunk(chunks, "fmt ", fmt);
    putTag(chunks, "junk");
    // Rounded up to even in 32 bits this size would wrap to 0, and the valid data chunk behind it
    // would be found.
    putLe(chunks, 0xFFFFFFFFu, 4);
    putChunk(chunks, "data", odd);
    EXPECT_FALSE(parse(riff(chunks))) << "chunk claiming 4 GiB";

    // An extensible header whose extension is missing.
    FormatSpec shortExtensible{kExtensible, 2, 16, 22050, 3};
    std::vector<std::uint8_t> ext = fmtBody(shortExtensible);
    // The full body is 40 bytes. The extension still announces 22 bytes, but only 12 follow.
    ext.resize(30);
    chunks.clear();
    putChunk(chunks, "fmt ", ext);
    putChunk(chunks, "data", pattern(8));
    EXPECT_FALSE(parse(riff(chunks))) << "short extensible header";
}

TEST(WaveReader, NotAWaveFile) {
    std::vector<std::uint8_t> file = waveFile({kPcm, 1, 16}, pattern(8));
    // The untouched file parses, so each refusal below is due to the bytes changed.
    EXPECT_TRUE(parse(file));
    std::vector<std::uint8_t> notRiff = file;
    notRiff[0] = 'X';
    EXPECT_FALSE(parse(notRiff));
    std::vector<std::uint8_t> notWave = file;
    notWave[8] = 'A';
    notWave[9] = 'V';
    notWave[10] = 'I';
    notWave[11] = ' ';
    EXPECT_FALSE(parse(notWave));
    EXPECT_FALSE(parseWave(nullptr, 0));
    // A wrong RIFF size does not matter: streaming writers leave it unset.
    std::vector<std::uint8_t> unsetSize = file;
    for (int i = 4; i < 8; ++i) unsetSize[static_cast<std::size_t>(i)] = 0xFF;
    EXPECT_TRUE(parse(unsetSize));
}

} // namespace
} // namespace morvik
