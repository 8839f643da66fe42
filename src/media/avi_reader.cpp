#include "media/avi_reader.h"

#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace morvik {

namespace {

constexpr int kRowBytes = AviReader::outputWidth * 3;
constexpr int kFallbackPeriodMs = 40;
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
    default: return format;
    }
}

std::int64_t millisecondsOf(std::int64_t ticks, AVRational timeBase) {
    return av_rescale_q(ticks, timeBase, AVRational{1, 1000});
}

} // namespace

int framePeriodOf(std::int64_t durationMs, int frameCount) {
    if (frameCount <= 0 || durationMs <= 0) return kFallbackPeriodMs;
    const std::int64_t period = durationMs / frameCount;
    // A damaged header can claim a length of ages; a period beyond an int is no real video's.
    if (period > INT32_MAX) return kFallbackPeriodMs;
    return period > 0 ? static_cast<int>(period) : 1;
}

int frameCountOf(std::int64_t headerFrames, std::int64_t durationMs, int rateNum, int rateDen) {
    if (headerFrames > 0 && headerFrames < INT32_MAX) return static_cast<int>(headerFrames);
    if (durationMs <= 0 || rateNum <= 0 || rateDen <= 0) return 0;
    const long double count = std::round(static_cast<long double>(durationMs) * rateNum / (1000.0L * rateDen));
    return count > 0 && count < INT32_MAX ? static_cast<int>(count) : 0;
}

AviReader::AviReader(const std::string& path, const ErrorReport& report)
    : output(static_cast<std::size_t>(kRowBytes) * outputHeight, 0) {
    if (!open(path, report)) {
        close();
        frameCount = 0;
        framePeriod = kFallbackPeriodMs;
    }
}

AviReader::~AviReader() { close(); }

bool AviReader::open(const std::string& path, const ErrorReport& report) {
    av_log_set_level(AV_LOG_ERROR);
    nextFrame = 0;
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

    std::int64_t durationMs = stream->duration > 0 ? millisecondsOf(stream->duration, stream->time_base) : 0;
    if (durationMs <= 0 && format->duration > 0) durationMs = millisecondsOf(format->duration, AV_TIME_BASE_Q);
    frameCount = frameCountOf(stream->nb_frames, durationMs, stream->avg_frame_rate.num, stream->avg_frame_rate.den);
    framePeriod = framePeriodOf(durationMs, frameCount);

    if (!codec || !(decoder = avcodec_alloc_context3(codec)) ||
        avcodec_parameters_to_context(decoder, stream->codecpar) < 0 || avcodec_open2(decoder, codec, nullptr) < 0 ||
        !(frame = av_frame_alloc()) || !(packet = av_packet_alloc())) {
        report("Failed To Open The AVI Frame");
        return false;
    }
    topDown.assign(output.size(), 0);
    return true;
}

void AviReader::close() {
    sws_freeContext(scaler);
    scaler = nullptr;
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
}

bool AviReader::decodeNextFrame() {
    if (nextFrame >= frameCount) return false;
    if (!decoder || ended || !receiveFrame()) {
        // The stream gave out before its announced length: the video is over.
        ended = true;
        nextFrame = frameCount;
        return false;
    }
    scaleFrame();
    av_frame_unref(frame);
    ++nextFrame;
    return true;
}

bool AviReader::receiveFrame() {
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
        av_packet_unref(packet);
    }
}

void AviReader::scaleFrame() {
    bool fullRange = frame->color_range == AVCOL_RANGE_JPEG;
    const AVPixelFormat source = plainFormat(static_cast<AVPixelFormat>(frame->format), fullRange);
    scaler = sws_getCachedContext(scaler, frame->width, frame->height, source, outputWidth, outputHeight,
                                  AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return;
    const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
    sws_setColorspaceDetails(scaler, coefficients, fullRange ? 1 : 0, coefficients, 1, 0, 1 << 16, 1 << 16);
    std::uint8_t* destination[4] = {topDown.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {kRowBytes, 0, 0, 0};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, destination, strides);
    // OpenGL's first row is the picture's bottom row.
    for (int row = 0; row < outputHeight; ++row)
        std::memcpy(output.data() + static_cast<std::size_t>(row) * kRowBytes,
                    topDown.data() + static_cast<std::size_t>(outputHeight - 1 - row) * kRowBytes, kRowBytes);
}

} // namespace morvik
