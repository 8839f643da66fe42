#pragma once

#include "media/video_source.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace morvik {

// Reads the intro video frame by frame, each frame scaled to 512 x 512 RGB with its rows
// bottom-up (OpenGL's order). MJPEG in AVI (the data set's intro) is read here; any other video
// through the FFmpeg module, loaded on first use. A file that cannot be opened or decoded
// reports one message and then behaves as a video without frames.
class AviReader {
public:
    using ErrorReport = VideoSource::ErrorReport;

    static constexpr int outputWidth = VideoSource::outputWidth;
    static constexpr int outputHeight = VideoSource::outputHeight;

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
    bool opened() const { return source != nullptr; }

    int nextFrame = 0;
    int frameCount = 0;
    // Milliseconds per frame, always positive.
    int framePeriod = VideoSource::fallbackPeriodMs;
    int videoWidth = 0, videoHeight = 0;

private:
    std::unique_ptr<VideoSource> source;
    std::vector<std::uint8_t> output;
};

} // namespace morvik
