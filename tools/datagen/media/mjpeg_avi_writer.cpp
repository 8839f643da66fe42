/*
 * Turns BGRA pictures into Motion JPEG packets and muxes them into an AVI file with FFmpeg's
 * libraries. Opening sets up the muxer, encoder, frame buffer and colour converter and writes the
 * header; each picture is then converted, stamped with its number and encoded. Finishing drains
 * the encoder, writes the trailer and closes the file, in that order. The FFmpeg objects live in
 * one state struct, so an early return releases whatever was built so far.
 */
#include "media/mjpeg_avi_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <string>

namespace datagen {

struct MjpegAviWriter::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    bool headerWritten = false;
    bool fileOpen = false;
    std::int64_t nextPts = 0;
    int quantiser = 4;

    // The free functions accept null, so this also works for a state that open() gave up halfway.
    // The file is closed before format is freed, because pb is reached through it.
    ~State() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format && fileOpen) avio_closep(&format->pb);
        avformat_free_context(format);
    }

    // Sends one frame (or null to drain) and writes every packet the encoder gives back.
    bool encode(AVFrame* input) {
        if (avcodec_send_frame(codec, input) < 0) return false;
        for (;;) {
            const int result = avcodec_receive_packet(codec, packet);
            // EAGAIN means the encoder wants another frame, EOF that it is fully drained; both end
            // the loop normally.
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
            if (result < 0) return false;
            // Writing the header may change the stream's time base, so timestamps are converted
            // from the encoder's units.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The muxer takes over the packet's reference and leaves packet blank, ready for the
            // next receive.
            if (av_interleaved_write_frame(format, packet) < 0) return false;
        }
    }
};

namespace {

bool fail(const std::filesystem::path& file, const char* what) {
    std::fprintf(stderr, "Cannot write the video '%s': %s\n", file.string().c_str(), what);
    return false;
}

} // namespace

MjpegAviWriter::MjpegAviWriter(std::unique_ptr<State> state) : state_(std::move(state)) {}
MjpegAviWriter::~MjpegAviWriter() = default;

std::unique_ptr<MjpegAviWriter> MjpegAviWriter::open(const std::filesystem::path& file, int width, int height,
                                                     int framesPerSecond, int quantiser) {
    av_log_set_level(AV_LOG_ERROR);
    auto s = std::make_unique<State>();
    s->quantiser = quantiser;
    const std::string name = file.string();
    if (avformat_alloc_output_context2(&s->format, nullptr, "avi", name.c_str()) < 0 || !s->format) {
        fail(file, "no AVI muxer");
        return nullptr;
    }
    s->format->flags |= AVFMT_FLAG_BITEXACT;
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!encoder) {
        fail(file, "no MJPEG encoder");
        return nullptr;
    }
    s->stream = avformat_new_stream(s->format, nullptr);
    s->codec = avcodec_alloc_context3(encoder);
    s->frame = av_frame_alloc();
    s->packet = av_packet_alloc();
    if (!s->stream || !s->codec || !s->frame || !s->packet) {
        fail(file, "out of memory");
        return nullptr;
    }
    AVCodecContext* c = s->codec;
    c->width = width;
    c->height = height;
    c->time_base = AVRational{1, framesPerSecond};
    c->framerate = AVRational{framesPerSecond, 1};
    c->pix_fmt = AV_PIX_FMT_YUVJ420P;
    c->color_range = AVCOL_RANGE_JPEG;
    c->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
    // The encoder expects lambda units, 118 per quantiser step, so quantiser 5 becomes 590.
    c->global_quality = FF_QP2LAMBDA * quantiser;
    c->thread_count = 1;
    if (s->format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(c, encoder, nullptr) < 0) {
        fail(file, "the MJPEG encoder refuses the settings");
        return nullptr;
    }
    // Copied after avcodec_open2, so that fields the encoder fills in while opening reach the
    // stream too.
    avcodec_parameters_from_context(s->stream->codecpar, c);
    s->stream->time_base = c->time_base;

    s->frame->format = AV_PIX_FMT_YUVJ420P;
    s->frame->width = width;
    s->frame->height = height;
    s->frame->color_range = AVCOL_RANGE_JPEG;
    if (av_frame_get_buffer(s->frame, 0) < 0) {
        fail(file, "out of memory");
        return nullptr;
    }
    // Convert to planar 4:2:0 with full-range luma, the layout the JPEG encoder expects.
    s->scaler = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P,
                               SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
    if (!s->scaler) {
        fail(file, "no colour converter");
        return nullptr;
    }
    const int* coefficients = sws_getCoefficients(SWS_CS_ITU601);
    // The two 1s select full range for source and destination; luma would otherwise be squeezed
    // into 16-235. 1 << 16 is 1.0 in 16.16 fixed point, which leaves contrast and saturation
    // unchanged.
    sws_setColorspaceDetails(s->scaler, coefficients, 1, coefficients, 1, 0, 1 << 16, 1 << 16);

    if (avio_open(&s->format->pb, name.c_str(), AVIO_FLAG_WRITE) < 0) {
        fail(file, "cannot open the file");
        return nullptr;
    }
    // From here on the destructor has a file to close.
    s->fileOpen = true;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "fflags", "+bitexact", 0);
    const int written = avformat_write_header(s->format, &options);
    av_dict_free(&options);
    if (written < 0) {
        fail(file, "cannot write the header");
        return nullptr;
    }
    s->headerWritten = true;
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<MjpegAviWriter>(new MjpegAviWriter(std::move(s)));
}

bool MjpegAviWriter::writeFrame(const std::uint8_t* bgra, int stride) {
    State& s = *state_;
    // The encoder may still hold a reference to the previous picture's buffer; in that case the
    // frame gets a new one instead of overwriting it.
    if (av_frame_make_writable(s.frame) < 0) return false;
    const std::uint8_t* source[] = {bgra};
    const int sourceStride[] = {stride};
    sws_scale(s.scaler, source, sourceStride, 0, s.codec->height, s.frame->data, s.frame->linesize);
    // Counts in units of 1/framesPerSecond: at 25 frames a second, pts 25 falls at one second.
    s.frame->pts = s.nextPts++;
    // With AV_CODEC_FLAG_QSCALE set, the encoder takes the quantiser from the frame itself.
    s.frame->quality = s.codec->global_quality;
    return s.encode(s.frame);
}

bool MjpegAviWriter::finish() {
    State& s = *state_;
    // Once drained, the encoder accepts no more frames, so writeFrame() fails after this.
    if (!s.encode(nullptr)) return false;
    if (av_write_trailer(s.format) < 0) return false;
    s.headerWritten = false;
    // Closing flushes buffered bytes, so a full disk may show up only here.
    if (avio_closep(&s.format->pb) < 0) return false;
    s.fileOpen = false;
    return true;
}

} // namespace datagen
