// The program's own MJPEG-in-AVI reader held to the FFmpeg reader it replaces at start-up: the
// same frame count, period and size, the same pictures within what two JPEG decoders and two
// scalers may differ by, and the same messages for damaged files.
#include "media/ffmpeg_video_source.h"
#include "media/mjpeg_avi_source.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace morvik {
namespace {

using test::TempDir;
using Frames = std::vector<std::vector<std::uint8_t>>;

// What one reader made of one file. The defaults stand for a file that was refused: not opened,
// zero counts, no frames. Two readers that both refuse therefore compare equal in all but their
// messages.
struct Played {
    std::vector<std::string> messages;
    bool opened = false;
    int frameCount = 0, framePeriod = 0, width = 0, height = 0;
    Frames frames;
};

// Decodes a source to its end and takes ownership of it. A null source is a valid argument and
// means the reader refused the file: only the messages are then filled in. The messages are taken
// over before the first frame is decoded, so they are those reported while opening.
Played playAll(std::unique_ptr<VideoSource> source, std::vector<std::string> messages) {
    Played played;
    played.messages = std::move(messages);
    if (!source) return played;
    played.opened = true;
    played.frameCount = source->frameCount;
    played.framePeriod = source->framePeriod;
    played.width = source->videoWidth;
    played.height = source->videoHeight;
    // The buffer has the same fixed size for every video, which lets frames of two readers be
    // compared byte for byte whatever the size of the clip. It is reused for each decode;
    // push_back stores a copy.
    std::vector<std::uint8_t> frame(VideoSource::outputBytes);
    // Ends at the announced number of frames or at the first decode that fails, so a cut file can
    // leave fewer frames than frameCount says.
    while (static_cast<int>(played.frames.size()) < played.frameCount && source->decodeNextFrame(frame.data()))
        played.frames.push_back(frame);
    return played;
}

// The two outcomes ruled out here would mean that the reader did not take the file for MJPEG in
// AVI at all. The checks are not fatal: play goes on, and a missing source shows up as opened
// being false.
Played playOwn(const std::string& path) {
    std::vector<std::string> messages;
    // The callback keeps a reference to the local list, which is declared first so that it
    // outlives the opening and its source.
    MjpegAviOpening opening = openMjpegAvi(path, [&](const std::string& text) { messages.push_back(text); });
    EXPECT_NE(opening.outcome, MjpegAviOpening::Outcome::notAvi) << path;
    EXPECT_NE(opening.outcome, MjpegAviOpening::Outcome::otherCodec) << path;
    return playAll(std::move(opening.source), std::move(messages));
}

Played playFfmpeg(const std::string& path) {
    std::vector<std::string> messages;
    auto source = openFfmpegVideo(path, [&](const std::string& text) { messages.push_back(text); });
    return playAll(std::move(source), std::move(messages));
}

// Example: four bytes that differ by 0, 2, 2 and 40 give a mean of 11, a largest of 40 and a far
// share of 0.25.
struct Difference {
    double mean = 0;
    int largest = 0;
    double farShare = 0; // bytes more than 32 apart, as a share of all
};

// Needs a non-empty `a`, as its size is the divisor, and a `b` at least as long. Frames from
// playAll meet both, being outputBytes long.
Difference differenceOf(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    Difference d;
    double sum = 0;
    std::size_t far = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int delta = std::abs(int(a[i]) - int(b[i]));
        sum += delta;
        d.largest = std::max(d.largest, delta);
        // The bound itself is not far: a difference of 32 is left out, 33 counts.
        if (delta > 32) ++far;
    }
    d.mean = sum / static_cast<double>(a.size());
    d.farShare = static_cast<double>(far) / static_cast<double>(a.size());
    return d;
}

// How far two frames may differ: on average, at any one byte, and in the share of bytes far
// apart (scaling sharp edges in RGB or in YUV moves a few pixels a long way).
struct Tolerance {
    // The limits are inclusive, and each frame is held to them by itself, so one bad frame cannot
    // hide in the average of a clip.
    double mean;
    int largest;
    double farShare;
};

// Both readers play the file alike: the same timing and size, every frame within `tolerance`.
void expectSamePlay(const std::string& path, Tolerance tolerance) {
    const Played own = playOwn(path);
    const Played reference = playFfmpeg(path);
    // A fatal check leaves only this function; the calling test goes on with its next case.
    ASSERT_TRUE(reference.opened);
    ASSERT_TRUE(own.opened);
    EXPECT_TRUE(own.messages.empty());
    EXPECT_EQ(own.frameCount, reference.frameCount);
    EXPECT_EQ(own.framePeriod, reference.framePeriod);
    EXPECT_EQ(own.width, reference.width);
    EXPECT_EQ(own.height, reference.height);
    // Fatal because the loop below indexes both lists by the size of the first.
    ASSERT_EQ(own.frames.size(), reference.frames.size());
    // Each maximum is gathered separately, so the three printed figures may come from different
    // frames. They are printed on success too, which shows how much room the tolerances leave.
    Difference worst;
    for (std::size_t i = 0; i < own.frames.size(); ++i) {
        const Difference d = differenceOf(own.frames[i], reference.frames[i]);
        EXPECT_LE(d.mean, tolerance.mean) << "frame " << i;
        EXPECT_LE(d.largest, tolerance.largest) << "frame " << i;
        EXPECT_LE(d.farShare, tolerance.farShare) << "frame " << i;
        worst.mean = std::max(worst.mean, d.mean);
        worst.largest = std::max(worst.largest, d.largest);
        worst.farShare = std::max(worst.farShare, d.farShare);
    }
    std::printf("%s: %zu frames, worst mean difference %.3f, largest %d, far apart %.4f\n", path.c_str(),
                own.frames.size(), worst.mean, worst.largest, worst.farShare);
}

// Only the file name is quoted for the shell. The input and options go in bare so that one string
// can carry several arguments, and so must hold nothing the shell would interpret. False means
// that ffmpeg could not be run or reported an error.
bool makeVideo(const std::filesystem::path& file, const std::string& input, const std::string& options) {
    const std::string command = "ffmpeg -loglevel error -y -f lavfi -i " + input + " " + options + " '" + file.string() + "'";
    return std::system(command.c_str()) == 0;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

#ifdef MORVIK_TEST_DATA_FOLDER
// The picture is 512 x 512 as it is shown: no scaling, only the decoders' colour conversion and
// chroma upsampling differ.
TEST(MjpegReaderMatch, DataSetIntroGivesTheFramesFfmpegGave) {
    expectSamePlay(std::string(MORVIK_TEST_DATA_FOLDER) + "/intro.avi", {1.0, 8, 0.0});
}
#endif

TEST(MjpegReaderMatch, ClipsOfOtherSizesAndSamplingsMatchFfmpeg) {
    struct Case {
        const char* name;
        const char* input;
        const char* options;
    } cases[] = {
        {"enlarged 4:2:0", "testsrc=size=320x240:rate=25", "-frames:v 20 -c:v mjpeg -q:v 3"},
        {"shrunk 4:2:2", "testsrc=size=1280x720:rate=25", "-frames:v 8 -c:v mjpeg -pix_fmt yuvj422p -q:v 3"},
        {"odd size 4:4:4", "testsrc=size=333x201:rate=10", "-frames:v 8 -c:v mjpeg -pix_fmt yuvj444p -q:v 3"},
        {"smooth gradient", "gradients=size=640x480:rate=25", "-frames:v 8 -c:v mjpeg -q:v 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "clip.avi";
        ASSERT_TRUE(makeVideo(file, c.input, c.options));
        expectSamePlay(file.string(), {1.5, 255, 0.01});
    }
}

TEST(MjpegReaderMatch, DamagedFilesGiveTheMessagesFfmpegGave) {
    TempDir dir;
    ASSERT_TRUE(makeVideo(dir / "whole.avi", "testsrc=size=160x120:rate=25", "-frames:v 30 -c:v mjpeg"));
    const std::string whole = bytesOf(dir / "whole.avi");
    const std::size_t movi = whole.find("movi");
    ASSERT_NE(movi, std::string::npos);
    std::string noMovi = whole;
    noMovi.replace(movi, 4, "junk");
    std::string noStreamHeader = whole;
    noStreamHeader.replace(whole.find("strh"), 4, "strx");

    const std::pair<const char*, std::string> cases[] = {
        {"only the RIFF header", whole.substr(0, 12)},
        {"cut inside the header list", whole.substr(0, 64)},
        {"cut before the frames", whole.substr(0, movi + 4)},
        {"cut in the first frame", whole.substr(0, movi + 200)},
        {"cut halfway", whole.substr(0, whole.size() / 2)},
        {"index missing", whole.substr(0, whole.rfind("idx1"))},
        {"no frame list", noMovi},
        {"no stream header", noStreamHeader},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const auto file = dir / "damaged.avi";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        const Played own = playOwn(file.string());
        const Played reference = playFfmpeg(file.string());
        EXPECT_EQ(own.messages, reference.messages);
        EXPECT_LE(own.messages.size(), 1u);
        EXPECT_EQ(own.opened, reference.opened);
        EXPECT_EQ(own.frameCount, reference.frameCount);
        EXPECT_EQ(own.frames.size(), reference.frames.size());
    }
}

} // namespace
} // namespace morvik
