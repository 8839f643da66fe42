#include "media/media.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <vorbis/vorbisfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace morvik {
namespace {

using test::TempDir;

struct DecodedMusic {
    int channels = 0;
    long rate = 0;
    double seconds = 0;
    std::vector<std::int16_t> samples; // interleaved
};

DecodedMusic decode(const std::filesystem::path& file) {
    DecodedMusic out;
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0) return out;
    const vorbis_info* info = ov_info(&vorbis, -1);
    out.channels = info->channels;
    out.rate = info->rate;
    out.seconds = ov_time_total(&vorbis, -1);
    std::vector<char> piece(32768);
    int link = 0;
    // ov_read is asked for little-endian, 2-byte, signed samples and may fill less than the
    // buffer, so it is called until it returns 0 at the end. A negative result marks a damaged or
    // missing stretch and is passed over.
    for (long got; (got = ov_read(&vorbis, piece.data(), static_cast<int>(piece.size()), 0, 2, 1, &link)) != 0;) {
        if (got < 0) continue;
        const auto* words = reinterpret_cast<const std::int16_t*>(piece.data());
        // The result is in bytes: 4096 bytes are 2048 samples, or 1024 stereo frames.
        out.samples.insert(out.samples.end(), words, words + got / 2);
    }
    ov_clear(&vorbis);
    return out;
}

// Root mean square of the samples in [from, to), with full scale as 1.0. The range must not be
// empty, since its length is the divisor.
double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from)) / 32767.0;
}

class Music : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        written_ = datagen::writeMusic(*dir_ / "music.ogg");
        music_ = new DecodedMusic(decode(*dir_ / "music.ogg"));
    }
    static void TearDownTestSuite() {
        delete music_;
        delete dir_;
    }
    static TempDir* dir_;
    static bool written_;
    static DecodedMusic* music_;
};

TempDir* Music::dir_ = nullptr;
bool Music::written_ = false;
DecodedMusic* Music::music_ = nullptr;

TEST_F(Music, LongStereoVorbisOfModestSize) {
    ASSERT_TRUE(written_);
    EXPECT_EQ(music_->channels, 2);
    EXPECT_EQ(music_->rate, 44100);
    EXPECT_GE(music_->seconds, 45.0);
    // The samples count both channels: 45 s would be 1984500 frames and 3969000 samples.
    EXPECT_EQ(music_->samples.size(), static_cast<std::size_t>(std::lround(music_->seconds * 44100)) * 2);
    EXPECT_LT(std::filesystem::file_size(*dir_ / "music.ogg"), 1'500'000u);
    int peak = 0;
    for (std::int16_t s : music_->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Mastered to -6 dBFS; the encoder may overshoot a little, never to clipping.
    EXPECT_NEAR(20 * std::log10(peak / 32767.0), -6.0, 1.5);
}

TEST_F(Music, EndFlowsIntoTheStart) {
    ASSERT_TRUE(written_);
    const std::vector<std::int16_t>& s = music_->samples;
    ASSERT_GT(s.size(), 44100u * 4);
    // The last frame steps into the first as neighbouring frames inside the piece do: no
    // larger than all but the largest tenth of a percent of them, so no click.
    for (std::size_t c = 0; c < 2; ++c) {
        std::vector<int> steps;
        for (std::size_t i = c; i + 2 < s.size(); i += 2) steps.push_back(std::abs(s[i + 2] - s[i]));
        std::sort(steps.begin(), steps.end());
        // With 2000000 steps this is index 1998000, which leaves 1999 steps sorted above it.
        const int usualLargest = steps[steps.size() * 999 / 1000];
        const int seam = std::abs(s[s.size() - 2 + c] - s[c]);
        EXPECT_LE(seam, usualLargest) << "channel " << c;
    }
    // The music is playing across the seam, at a similar level on both sides.
    const std::size_t half = 44100; // half a second of stereo frames
    const double before = rms(s, s.size() - half, s.size());
    const double after = rms(s, 0, half);
    EXPECT_GT(before, 0.01);
    EXPECT_GT(after, 0.01);
    // 6 dB is about a factor of two in level, in either direction.
    EXPECT_LT(std::abs(20 * std::log10(before / after)), 6.0);
}

TEST(MusicRuns, SameBytesOnEveryRun) {
    TempDir dir;
    ASSERT_TRUE(datagen::writeMusic(dir / "a.ogg"));
    ASSERT_TRUE(datagen::writeMusic(dir / "b.ogg"));
    EXPECT_EQ(test::readBytes(dir / "a.ogg"), test::readBytes(dir / "b.ogg"));
}

} // namespace
} // namespace morvik
