#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace morvik {

// Reads the intro video frame by frame, each frame scaled to 512 x 512 RGB with its rows
// bottom-up (OpenGL's order). A file that cannot be opened or decoded reports one message
// and then behaves as a video without frames.
class AviReader {
public:
    using ErrorReport = std::function<void(const std::string& text)>;

    static constexpr int outputWidth = 512;
    static constexpr int outputHeight = 512;

    // Opens the first video stream of the file; failures go to `report` ("Failed To Open The
    // AVI Stream" or "Failed To Open The AVI Frame").
    AviReader(const std::string& path, const ErrorReport& report);
    ~AviReader();
    AviReader(const AviReader&) = delete;
    AviReader& operator=(const AviReader&) = delete;

    // Decodes the next frame into pixels(). False when no frame was left (the pixels are then
    // unchanged); a stream that ends early counts as played to its end.
    bool decodeNextFrame();

    // 512 x 512 x 3 bytes, rows bottom-up.
    const std::uint8_t* pixels() const { return output.data(); }
    bool opened() const { return decoder != nullptr; }

    int nextFrame = 0;
    int frameCount = 0;
    // Milliseconds per frame, always positive.
    int framePeriod = 40;
    int videoWidth = 0, videoHeight = 0;

private:
    bool open(const std::string& path, const ErrorReport& report);
    bool receiveFrame();
    void scaleFrame();
    void close();

    AVFormatContext* format = nullptr;
    AVCodecContext* decoder = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int streamIndex = -1;
    bool draining = false;
    bool ended = false;
    std::vector<std::uint8_t> output;
    std::vector<std::uint8_t> topDown;
};

// The frame period in milliseconds of a stream lasting durationMs over frameCount frames
// (integer division); any positive value when there are no frames.
int framePeriodOf(std::int64_t durationMs, int frameCount);

// The number of frames: the header's own count, or else the length times the frame rate
// (rateNum / rateDen frames a second), rounded. Counts no int holds come from a damaged
// header: the header's is passed over, and a computed one leaves the video without frames.
int frameCountOf(std::int64_t headerFrames, std::int64_t durationMs, int rateNum, int rateDen);

} // namespace morvik
