#pragma once

#include "media/video_source.h"

#include <memory>
#include <string>

namespace morvik {

// Opening a file as MJPEG in AVI, the intro video's own format, read without FFmpeg: the RIFF
// headers (hdrl, strl, strh, strf) give the stream and its timing, the movi list its frames in
// order ("00dc" chunks, "rec " lists entered, OpenDML's further RIFF parts followed; idx1 is not
// needed), each frame decoded as a JPEG picture.
struct MjpegAviOpening {
    enum class Outcome {
        opened,
        failed,     // reported
        notAvi,     // nothing reported
        otherCodec, // an AVI file whose video is not MJPEG: nothing reported
    };
    Outcome outcome = Outcome::failed;
    std::unique_ptr<VideoSource> source; // when opened
};

MjpegAviOpening openMjpegAvi(const std::string& path, const VideoSource::ErrorReport& report);

} // namespace morvik
