/*
 * Picks a decoder when it is constructed, the built-in MJPEG reader first and the video module
 * second, then copies that decoder's counts and sizes and checks its own frame counter against
 * them on each decode.
 */
#include "media/avi_reader.h"

#include "media/mjpeg_avi_source.h"
#include "media/video_module.h"

namespace morvik {

AviReader::AviReader(const std::string& path, const ErrorReport& report) : output(VideoSource::outputBytes, 0) {
    MjpegAviOpening opening = openMjpegAvi(path, report);
    using Outcome = MjpegAviOpening::Outcome;
    if (opening.outcome == Outcome::opened) source = std::move(opening.source);
    else if (opening.outcome != Outcome::failed)
        source = openThroughVideoModule(path, report, opening.outcome == Outcome::otherCodec);
    // Leaves frameCount at 0, so decodeNextFrame returns false on its first test.
    if (!source) return;
    frameCount = source->frameCount;
    framePeriod = source->framePeriod;
    videoWidth = source->videoWidth;
    videoHeight = source->videoHeight;
}

AviReader::~AviReader() = default;

bool AviReader::decodeNextFrame() {
    if (nextFrame >= frameCount) return false;
    if (!source || !source->decodeNextFrame(output.data())) {
        // The stream gave out before its announced length: the video is over.
        nextFrame = frameCount;
        return false;
    }
    ++nextFrame;
    return true;
}

} // namespace morvik
