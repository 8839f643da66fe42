/*
 * Plays a video through FFmpeg: libavformat reads the packets, libavcodec turns them into frames
 * and libswscale resizes each frame to the fixed RGB output. openFfmpegVideo hands out a source
 * only after open has succeeded, so decoding can rely on the format, decoder, frame and packet
 * being set. Each decodeNextFrame call gets one frame from receiveFrame, which feeds packets as
 * the decoder asks for them, and passes it to scaleFrame.
 */
#include "media/ffmpeg_video_source.h"

#include <cstring>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace morvik {

namespace {

constexpr int kRowBytes = VideoSource::outputWidth * 3;
// A broken stream can make the decoder refuse packet after packet; past this many failures in
// a row the video counts as ended.
constexpr int kMaxFailuresInRow = 64;

// The decoder reports full-range YUV with the JPEG pixel formats; the scaler wants the plain
// format and the range given separately.
AVPixelFormat plainFormat(AVPixelFormat format, bool& fullRange) {
    switch (format) {
    case AV_PIX_FMT_YUVJ420P: fullRange = true; return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: fullRange = true; return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: fullRange = true; return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P: fullRange = true; return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P: fullRange = true; return AV_PIX_FMT_YUV411P;
    // Leaves fullRange as the caller set it, so a range marked on the frame itself still counts.
    default: return format;
    }
}

// Rounds to the nearest millisecond: 1001 ticks of 1/30000 s are 33.37 ms and give 33.
std::int64_t millisecondsOf(std::int64_t ticks, AVRational timeBase) {
    return av_rescale_q(ticks, timeBase, AVRational{1, 1000});
}

class FfmpegVideoSource final : public VideoSource {
public:
    FfmpegVideoSource() : topDown(outputBytes, 0) {}
    ~FfmpegVideoSource() override;
    FfmpegVideoSource(const FfmpegVideoSource&) = delete;
    FfmpegVideoSource& operator=(const FfmpegVideoSource&) = delete;

    bool open(const std::string& path, const ErrorReport& report);
    bool decodeNextFrame(std::uint8_t* output) override;

private:
    bool receiveFrame();
    void scaleFrame(std::uint8_t* output);

    AVFormatContext* format = nullptr;
    AVCodecContext* decoder = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int streamIndex = -1;
    // Set once the file has run out; from then on a decoder asking for more input means the video
    // is over.
    bool draining = false;
    // The scaled picture before its rows are turned over, allocated once and reused for every
    // frame.
    std::vector<std::uint8_t> topDown;
};

// Also runs after an open that stopped halfway: each of these calls accepts a pointer that is
// still null.
FfmpegVideoSource::~FfmpegVideoSource() {
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
}

bool FfmpegVideoSource::open(const std::string& path, const ErrorReport& report) {
    av_log_set_level(AV_LOG_ERROR);
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0 || avformat_find_stream_info(format, nullptr) < 0) {
        report("Failed To Open The AVI Stream");
        return false;
    }
    const AVCodec* codec = nullptr;
    streamIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (streamIndex == AVERROR_DECODER_NOT_FOUND) {
        // A video stream is there, but nothing here can decode its frames.
        report("Failed To Open The AVI Frame");
        return false;
    }
    if (streamIndex < 0) {
        report("Failed To Open The AVI Stream");
        return false;
    }
    AVStream* stream = format->streams[streamIndex];
    videoWidth = stream->codecpar->width;
    videoHeight = stream->codecpar->height;

    // The stream's own duration comes first; the container's, counted in AV_TIME_BASE units, only
    // fills in when the stream has none.
    std::int64_t durationMs = stream->duration > 0 ? millisecondsOf(stream->duration, stream->time_base) : 0;
    if (durationMs <= 0 && format->duration > 0) durationMs = millisecondsOf(format->duration, AV_TIME_BASE_Q);
    frameCount = frameCountOf(stream->nb_frames, durationMs, stream->avg_frame_rate.num, stream->avg_frame_rate.den);
    // Needs the frame count just worked out, so these two lines keep their order.
    framePeriod = framePeriodOf(durationMs, frameCount);

    // Evaluated left to right: the context must exist and hold the stream's parameters before
    // avcodec_open2 runs. Whatever was allocated before a failing step is freed by the destructor.
    if (!codec || !(decoder = avcodec_alloc_context3(codec)) ||
        avcodec_parameters_to_context(decoder, stream->codecpar) < 0 || avcodec_open2(decoder, codec, nullptr) < 0 ||
        !(frame = av_frame_alloc()) || !(packet = av_packet_alloc())) {
        report("Failed To Open The AVI Frame");
        return false;
    }
    return true;
}

bool FfmpegVideoSource::decodeNextFrame(std::uint8_t* output) {
    if (!receiveFrame()) return false;
    scaleFrame(output);
    av_frame_unref(frame);
    return true;
}

// Asks the decoder first and reads the file only when it answers EAGAIN, so frames it already
// holds come out before more input goes in. The failure count covers refusals on both the
// receiving and the sending side and starts afresh with each call, so a delivered frame clears it.
bool FfmpegVideoSource::receiveFrame() {
    int failures = 0;
    for (;;) {
        const int received = avcodec_receive_frame(decoder, frame);
        if (received == 0) return true;
        if (received == AVERROR_EOF) return false;
        if (received != AVERROR(EAGAIN)) {
            if (++failures > kMaxFailuresInRow) return false;
            continue;
        }
        if (draining) return false;
        if (av_read_frame(format, packet) < 0) {
            // End of the file: hand the decoder an empty packet so it gives up the frames it holds.
            draining = true;
            if (avcodec_send_packet(decoder, nullptr) < 0) return false;
            continue;
        }
        if (packet->stream_index == streamIndex) {
            const int sent = avcodec_send_packet(decoder, packet);
            if (sent < 0 && sent != AVERROR(EAGAIN) && ++failures > kMaxFailuresInRow) {
                av_packet_unref(packet);
                return false;
            }
        }
        // av_read_frame hands out a new reference each time, so packets of other streams have to
        // be released here too.
        av_packet_unref(packet);
    }
}

void FfmpegVideoSource::scaleFrame(std::uint8_t* output) {
    bool fullRange = frame->color_range == AVCOL_RANGE_JPEG;
    const AVPixelFormat source = plainFormat(static_cast<AVPixelFormat>(frame->format), fullRange);
    // Returns the same context while frame size and format stay the same and replaces it when they
    // change, so a stream may change size midway.
    scaler = sws_getCachedContext(scaler, frame->width, frame->height, source, outputWidth, outputHeight,
                                  AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return;
    const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
    // Repeated for each frame because the call above may have made a new context. The output is
    // full range; brightness 0 with contrast and saturation at 1 << 16, which is 1.0 in 16.16
    // fixed point, leaves the picture unadjusted.
    sws_setColorspaceDetails(scaler, coefficients, fullRange ? 1 : 0, coefficients, 1, 0, 1 << 16, 1 << 16);
    std::uint8_t* destination[4] = {topDown.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {kRowBytes, 0, 0, 0};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, destination, strides);
    // OpenGL's first row is the picture's bottom row.
    for (int row = 0; row < outputHeight; ++row)
        std::memcpy(output + static_cast<std::size_t>(row) * kRowBytes,
                    topDown.data() + static_cast<std::size_t>(outputHeight - 1 - row) * kRowBytes, kRowBytes);
}

} // namespace

std::unique_ptr<VideoSource> openFfmpegVideo(const std::string& path, const VideoSource::ErrorReport& report) {
    auto source = std::make_unique<FfmpegVideoSource>();
    // open has already reported the reason; dropping the source here releases whatever it had
    // opened.
    if (!source->open(path, report)) return nullptr;
    return source;
}

} // namespace morvik
