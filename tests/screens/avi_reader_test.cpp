// The intro video reader on real files: videos made with the ffmpeg command in two codecs, the
// data set's own intro (when the build made one), and files that are not videos at all. MJPEG is
// read by the program itself; the other codecs go through the FFmpeg module.
#include "media/avi_reader.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

namespace morvik {
namespace {

using test::TempDir;

// 512 * 512 * 3 = 786432 bytes, with a row taking 1536. The tests read this many bytes from
// pixels() whatever the size of the video, so it must match the picture the reader delivers.
constexpr std::size_t kFrameBytes = 512 * 512 * 3;

// Makes a test-pattern video with the ffmpeg command; false when the command failed.
bool makeVideo(const std::filesystem::path& file, const std::string& codecOptions, int frames, int rate,
               const std::string& size = "320x240") {
    // The options go in unquoted so that the shell splits them into separate arguments. The file
    // name is in single quotes, so its path may hold spaces but no single quote.
    const std::string command = "ffmpeg -loglevel error -y -f lavfi -i testsrc=size=" + size + ":rate=" +
                                std::to_string(rate) + " -frames:v " + std::to_string(frames) + " " + codecOptions +
                                " '" + file.string() + "'";
    // A missing ffmpeg also gives a non-zero status from the shell, so callers asserting on the
    // result stop before they open a file that was not made.
    return std::system(command.c_str()) == 0;
}

// Opens the file and returns what the reader reported while doing so. With `kept` the reader stays
// alive and the caller must delete it; without it the reader is gone on return.
std::vector<std::string> messagesOf(const std::filesystem::path& file, AviReader** kept = nullptr) {
    std::vector<std::string> messages;
    auto* reader = new AviReader(file.string(), [&](const std::string& text) { messages.push_back(text); });
    if (kept) *kept = reader;
    else delete reader;
    return messages;
}

// Plays the whole video; returns the number of frames delivered.
int playAll(AviReader& reader, std::vector<std::vector<std::uint8_t>>* frames = nullptr) {
    int delivered = 0;
    while (reader.decodeNextFrame()) {
        ++delivered;
        // The pixels are copied, so earlier frames can still be compared after the reader has
        // moved on.
        if (frames) frames->emplace_back(reader.pixels(), reader.pixels() + kFrameBytes);
        // A reader that never reports its end makes the caller's count check fail instead of
        // hanging the test program.
        if (delivered > 100000) break;
    }
    return delivered;
}

// Mean absolute difference per byte: 0 for equal pictures, 255 for all white against all black.
// Both pointers must reach kFrameBytes bytes.
double meanDifference(const std::uint8_t* a, const std::uint8_t* b) {
    double sum = 0;
    for (std::size_t i = 0; i < kFrameBytes; ++i) sum += std::abs(int(a[i]) - int(b[i]));
    return sum / kFrameBytes;
}

struct CodecCase {
    const char* name;
    const char* options;
    // The period is in milliseconds and goes with the rate: 1000 / 25 = 40 and 1000 / 10 = 100.
    int frames, rate, period;
};

TEST(AviReader, PlaysEveryFrameOfEachCodecAtItsPeriod) {
    const CodecCase cases[] = {
        {"mjpeg", "-c:v mjpeg -q:v 3", 100, 25, 40},
        {"mpeg4-part2", "-c:v mpeg4 -q:v 4", 150, 25, 40},
        {"mpeg4-b-frames", "-c:v mpeg4 -bf 2 -q:v 4", 30, 10, 100},
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "clip.avi";
        ASSERT_TRUE(makeVideo(file, c.options, c.frames, c.rate));
        std::vector<std::string> messages;
        AviReader reader(file.string(), [&](const std::string& text) { messages.push_back(text); });
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(reader.frameCount, c.frames);
        EXPECT_EQ(reader.framePeriod, c.period);
        EXPECT_EQ(reader.videoWidth, 320);
        EXPECT_EQ(reader.videoHeight, 240);

        std::vector<std::vector<std::uint8_t>> frames;
        // Frames held back by the decoder (B-frames) come out when it is drained at the end.
        EXPECT_EQ(playAll(reader, &frames), c.frames);
        EXPECT_EQ(reader.nextFrame, reader.frameCount);
        EXPECT_FALSE(reader.decodeNextFrame()) << "after the end nothing more is delivered";
        ASSERT_GE(frames.size(), 2u);
        EXPECT_GT(meanDifference(frames[0].data(), frames[1].data()), 0.1) << "the pattern moves from frame to frame";
        EXPECT_GT(meanDifference(frames[0].data(), frames[frames.size() / 2].data()), 5.0);
    }
}

TEST(AviReader, FramesAreScaledBottomRowFirst) {
    // A picture whose top half is white and bottom half black, as a one-frame video.
    TempDir dir;
    const auto file = dir / "halves.avi";
    const std::string command =
        "ffmpeg -loglevel error -y -f lavfi -i color=c=white:size=64x64 -f lavfi -i color=c=black:size=64x64 "
        "-filter_complex vstack -frames:v 1 -c:v mjpeg '" + file.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    AviReader reader(file.string(), [](const std::string&) {});
    ASSERT_TRUE(reader.decodeNextFrame());
    const std::uint8_t* firstRow = reader.pixels();
    const std::uint8_t* lastRow = reader.pixels() + kFrameBytes - 512 * 3;
    EXPECT_LT(firstRow[0], 40) << "row 0 is the bottom of the picture (OpenGL's order)";
    EXPECT_GT(lastRow[0], 215);
    // Full-range colour: white stays white and black stays black.
    EXPECT_GT(lastRow[3 * 256 + 1], 245);
    EXPECT_LT(firstRow[3 * 256 + 1], 10);
}

TEST(AviReader, BrokenFilesReportOnceAndHaveNoFrames) {
    TempDir dir;
    ASSERT_TRUE(makeVideo(dir / "whole.avi", "-c:v mjpeg", 20, 25));
    std::ifstream whole(dir / "whole.avi", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)), {});

    const std::pair<const char*, std::string> cases[] = {
        {"missing.avi", ""},
        {"text.avi", "this is not a video at all\n"},
        {"empty.avi", std::string()},
        {"header-only.avi", bytes.substr(0, 64)},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        const auto file = dir / name;
        if (std::string(name) != "missing.avi") std::ofstream(file, std::ios::binary) << content;
        AviReader* reader = nullptr;
        const auto messages = messagesOf(file, &reader);
        EXPECT_EQ(messages, std::vector<std::string>{"Failed To Open The AVI Stream"});
        EXPECT_EQ(reader->frameCount, 0);
        EXPECT_GT(reader->framePeriod, 0);
        EXPECT_FALSE(reader->decodeNextFrame());
        EXPECT_GE(reader->nextFrame, reader->frameCount);
        delete reader;
    }
}

TEST(AviReader, AStreamNoDecoderKnowsReportsTheFrameMessage) {
    TempDir dir;
    ASSERT_TRUE(makeVideo(dir / "mjpeg.avi", "-c:v mjpeg", 10, 25));
    std::ifstream in(dir / "mjpeg.avi", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The same file with a codec tag nothing knows.
    for (std::size_t at = bytes.find("MJPG"); at != std::string::npos; at = bytes.find("MJPG", at)) bytes.replace(at, 4, "ZZZZ");
    std::ofstream(dir / "unknown.avi", std::ios::binary) << bytes;
    AviReader* reader = nullptr;
    EXPECT_EQ(messagesOf(dir / "unknown.avi", &reader), std::vector<std::string>{"Failed To Open The AVI Frame"});
    EXPECT_EQ(reader->frameCount, 0);
    EXPECT_FALSE(reader->decodeNextFrame());
    delete reader;
}

TEST(AviReader, VideoCutShortEndsWhereItsDataEnds) {
    TempDir dir;
    ASSERT_TRUE(makeVideo(dir / "whole.avi", "-c:v mjpeg", 50, 25));
    std::ifstream whole(dir / "whole.avi", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)), {});
    std::ofstream(dir / "cut.avi", std::ios::binary) << bytes.substr(0, bytes.size() / 2);

    std::vector<std::string> messages;
    AviReader reader((dir / "cut.avi").string(), [&](const std::string& text) { messages.push_back(text); });
    EXPECT_LE(messages.size(), 1u);
    const int delivered = playAll(reader);
    EXPECT_LT(delivered, 50);
    EXPECT_EQ(reader.nextFrame, reader.frameCount) << "the screen's end test sees the video as played";
}

// Looks for the codec library among the files mapped into this process, as Linux lists them. If
// the list cannot be read, the answer is false.
bool ffmpegLoaded() {
    std::ifstream maps("/proc/self/maps");
    const std::string text((std::istreambuf_iterator<char>(maps)), {});
    return text.find("libavcodec") != std::string::npos;
}

// In a process of its own, so that no earlier test has loaded FFmpeg yet.
TEST(AviReader, LoadsFfmpegOnlyForAVideoThatIsNotMjpeg) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir dir;
    ASSERT_TRUE(makeVideo(dir / "mjpeg.avi", "-c:v mjpeg", 10, 25));
    ASSERT_TRUE(makeVideo(dir / "mpeg4.avi", "-c:v mpeg4", 10, 25));
    const auto playsWhole = [](const std::filesystem::path& file) {
        AviReader reader(file.string(), [](const std::string&) {});
        return reader.frameCount == 10 && playAll(reader) == 10;
    };
    EXPECT_EXIT(
        {
            if (ffmpegLoaded()) std::_Exit(1);
            if (!playsWhole(dir / "mjpeg.avi") || ffmpegLoaded()) std::_Exit(2);
            if (!playsWhole(dir / "mpeg4.avi") || !ffmpegLoaded()) std::_Exit(3);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AviReader, FramePeriodArithmetic) {
    EXPECT_EQ(framePeriodOf(6000, 150), 40);
    EXPECT_EQ(framePeriodOf(4000, 100), 40);
    // 999 / 10 = 99.9 is cut to 99, not rounded.
    EXPECT_EQ(framePeriodOf(999, 10), 99);
    EXPECT_GT(framePeriodOf(0, 0), 0) << "no frames never divides by zero";
    // 5 / 100 would be cut to 0, yet the period must stay positive.
    EXPECT_GT(framePeriodOf(5, 100), 0);
    EXPECT_EQ(framePeriodOf(INT64_MAX / 2, 4), 40) << "a damaged header's length of ages gives the usual period";
    // The largest period an int holds is still passed through: the length is over the int range,
    // but the quotient is exactly INT32_MAX.
    EXPECT_EQ(framePeriodOf(std::int64_t{INT32_MAX} * 4, 4), INT32_MAX);
}

TEST(AviReader, FrameCountArithmetic) {
    struct Case {
        std::int64_t headerFrames, durationMs;
        int rateNum, rateDen, expected;
        const char* why;
    } cases[] = {
        {100, 4000, 25, 1, 100, "the header's count wins"},
        {0, 4000, 25, 1, 100, "length times rate"},
        {0, 1001, 30000, 1001, 30, "a fractional rate, rounded"},
        {-5, 4000, 25, 1, 100, "a negative header count is no count"},
        {std::int64_t{INT32_MAX} + 1, 2000, 10, 1, 20, "a header count no int holds falls back to the length"},
        {0, 0, 25, 1, 0, "no length"},
        {0, 4000, 0, 1, 0, "no rate"},
        {0, 4000, 25, 0, 0, "a rate dividing by zero"},
        {0, INT64_MAX / 2, 1000000, 1, 0, "a damaged header's length of ages times a high rate"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frameCountOf(c.headerFrames, c.durationMs, c.rateNum, c.rateDen), c.expected) << c.why;
}

#ifdef MORVIK_TEST_DATA_FOLDER
// The data set's intro: about four seconds at 25 frames a second, ending on the welcome picture.
TEST(AviReader, GeneratedIntroEndsOnTheWelcomePicture) {
    const std::string folder = MORVIK_TEST_DATA_FOLDER;
    std::vector<std::string> messages;
    AviReader reader(folder + "/intro.avi", [&](const std::string& text) { messages.push_back(text); });
    ASSERT_TRUE(messages.empty());
    EXPECT_EQ(reader.framePeriod, 40);
    EXPECT_GE(reader.frameCount, 75);
    std::vector<std::vector<std::uint8_t>> frames;
    EXPECT_EQ(playAll(reader, &frames), reader.frameCount);

    TempDir dir;
    const std::string command = "ffmpeg -loglevel error -y -i '" + folder + "/welcome.png' -vf vflip -f rawvideo -pix_fmt rgb24 '" +
                                (dir / "welcome.rgb").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream raw(dir / "welcome.rgb", std::ios::binary);
    const std::string welcome((std::istreambuf_iterator<char>(raw)), {});
    ASSERT_EQ(welcome.size(), kFrameBytes);
    const auto* expected = reinterpret_cast<const std::uint8_t*>(welcome.data());
    EXPECT_LT(meanDifference(frames.back().data(), expected), 6.0) << "the last frame is the welcome picture, upright";
    EXPECT_GT(meanDifference(frames.front().data(), expected), 10.0) << "the first frame is not";
}
#endif

} // namespace
} // namespace morvik
