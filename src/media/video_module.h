#pragma once

#include "media/video_source.h"

#include <memory>
#include <string>

// The module's entry point: a new source (the caller owns it) or null after one report.
extern "C" {
using MorvikOpenVideo = morvik::VideoSource* (*)(const char* path, const morvik::VideoSource::ErrorReport* report);
}

namespace morvik {

// The FFmpeg video module's file, relative to the program's folder (the same in the build tree
// and in an installed tree).
std::string videoModulePath();

// Plays the file through the FFmpeg module, loading it (and FFmpeg) on first use. When the module
// is missing, the file counts as unreadable: `aviWithVideo` tells which message that is.
std::unique_ptr<VideoSource> openThroughVideoModule(const std::string& path, const VideoSource::ErrorReport& report,
                                                    bool aviWithVideo);

} // namespace morvik
