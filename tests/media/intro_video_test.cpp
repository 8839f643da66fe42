#include "media/media.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}
#include <cairo.h>

#include <gtest/gtest.h>

#include <cmath>

namespace morvik {
namespace {

using test::TempDir;

// The video's expected side, and also the size readVideo scales frames to, so the comparison can
// index a fixed layout.
constexpr int kSide = 512;

// A welcome picture with large areas of distinct colour, so the last frame can be compared.
void writeWelcomePicture(const std::filesystem::path& file, int side) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.9, 0.85, 0.7);
    // The paint covers the whole surface, so it has to come before the corner. With side 640 the
    // corner is 320 x 320, which becomes 256 x 256 once scaled to 512.
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.1, 0.3, 0.6);
    cairo_rectangle(cr, 0, 0, side / 2.0, side / 2.0);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
}

// The defaults remain when the file cannot be opened or has no video stream, so `opened` is
// checked before the rest.
struct VideoFacts {
    bool opened = false;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int width = 0, height = 0;
    double seconds = 0;
    int decodedFrames = 0;
    AVColorRange range = AVCOL_RANGE_UNSPECIFIED;
    std::vector<std::uint8_t> lastFrameRgb; // kSide x kSide x 3
};

VideoFacts readVideo(const std::filesystem::path& file) {
    VideoFacts facts;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return facts;
    avformat_find_stream_info(format, nullptr);
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) {
        avformat_close_input(&format);
        return facts;
    }
    facts.opened = true;
    AVStream* stream = format->streams[index];
    facts.codec = stream->codecpar->codec_id;
    facts.width = stream->codecpar->width;
    facts.height = stream->codecpar->height;
    // The duration counts in time-base units: 100 ticks of 1/25 s would give 4.0.
    facts.seconds = static_cast<double>(stream->duration) * av_q2d(stream->time_base);

    const AVCodec* decoder = avcodec_find_decoder(facts.codec);
    AVCodecContext* codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(codec, stream->codecpar);
    avcodec_open2(codec, decoder, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // A packet need not give exactly one frame, so this takes frames until the decoder has none
    // ready. A later frame overwrites the RGB copy of the one before, which leaves the final frame
    // at the end.
    auto takeFrames = [&] {
        while (avcodec_receive_frame(codec, frame) == 0) {
            ++facts.decodedFrames;
            facts.range = frame->color_range;
            facts.lastFrameRgb.assign(static_cast<std::size_t>(kSide) * kSide * 3, 0);
            SwsContext* sws = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                             kSide, kSide, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
            std::uint8_t* out[] = {facts.lastFrameRgb.data()};
            const int stride[] = {kSide * 3};
            sws_scale(sws, frame->data, frame->linesize, 0, frame->height, out, stride);
            sws_freeContext(sws);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(codec, packet) == 0) takeFrames();
        av_packet_unref(packet);
    }
    // A null packet starts draining: frames the decoder still holds come out now. Without it the
    // count and the last frame could be short.
    avcodec_send_packet(codec, nullptr);
    takeFrames();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return facts;
}

// Mean absolute difference per channel between the frame and the welcome picture's colours.
double differenceFromWelcome(const std::vector<std::uint8_t>& rgb) {
    double sum = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool corner = x < kSide / 2 && y < kSide / 2;
            const double expected[] = {corner ? 0.1 : 0.9, corner ? 0.3 : 0.85, corner ? 0.6 : 0.7};
            for (int c = 0; c < 3; ++c)
                sum += std::fabs(rgb[(static_cast<std::size_t>(y) * kSide + x) * 3 + c] - expected[c] * 255);
        }
    // The mean is on the 0 to 255 scale, over 3 x 512 x 512 = 786432 values; the test's limit of
    // 4.0 is about 1.6 percent of full range.
    return sum / (3.0 * kSide * kSide);
}

TEST(IntroVideo, FourSecondsOfMjpegEndingOnTheWelcomePicture) {
    TempDir dir;
    // The picture may be larger than the video: it is scaled down.
    writeWelcomePicture(dir / "welcome.png", 640);
    ASSERT_TRUE(datagen::writeIntroVideo(dir / "intro.avi", dir / "welcome.png"));
    const VideoFacts video = readVideo(dir / "intro.avi");
    ASSERT_TRUE(video.opened);
    EXPECT_EQ(video.codec, AV_CODEC_ID_MJPEG);
    EXPECT_EQ(video.width, kSide);
    EXPECT_EQ(video.height, kSide);
    EXPECT_EQ(video.decodedFrames, 100);
    EXPECT_NEAR(video.seconds, 4.0, 0.01);
    EXPECT_EQ(video.range, AVCOL_RANGE_JPEG);
    EXPECT_LT(differenceFromWelcome(video.lastFrameRgb), 4.0);
    EXPECT_LT(std::filesystem::file_size(dir / "intro.avi"), 3'000'000u);
}

TEST(IntroVideo, SameBytesOnEveryRun) {
    TempDir dir;
    writeWelcomePicture(dir / "welcome.png", kSide);
    ASSERT_TRUE(datagen::writeIntroVideo(dir / "a.avi", dir / "welcome.png"));
    ASSERT_TRUE(datagen::writeIntroVideo(dir / "b.avi", dir / "welcome.png"));
    EXPECT_EQ(test::readBytes(dir / "a.avi"), test::readBytes(dir / "b.avi"));
}

TEST(IntroVideo, MissingWelcomePictureIsReported) {
    TempDir dir;
    EXPECT_FALSE(datagen::writeIntroVideo(dir / "intro.avi", dir / "welcome.png"));
}

} // namespace
} // namespace morvik
