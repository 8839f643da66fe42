// The video module's one entry point, found by name with dlsym: the program loads this module,
// and FFmpeg with it, only for a video its own MJPEG reader does not read.
#include "media/ffmpeg_video_source.h"
#include "media/video_module.h"

extern "C" __attribute__((visibility("default"))) morvik::VideoSource*
morvik_open_ffmpeg_video(const char* path, const morvik::VideoSource::ErrorReport* report) {
    return morvik::openFfmpegVideo(path, *report).release();
}
