#pragma once

#include "media/video_source.h"

#include <memory>
#include <string>

namespace morvik {

// Any video FFmpeg reads, first video stream only. Null after reporting one message ("Failed
// To Open The AVI Stream" or "Failed To Open The AVI Frame") when the file cannot be played.
// Lives in the video module, so that the program loads FFmpeg only for such videos.
std::unique_ptr<VideoSource> openFfmpegVideo(const std::string& path, const VideoSource::ErrorReport& report);

} // namespace morvik
