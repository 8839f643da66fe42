// Videos through FFmpeg (the video module's reader): opened, timed and decoded frame by frame.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "memory_file.h"
#include "media/ffmpeg_video_source.h"

namespace {
// The intro has 100 frames; a few are enough to reach every path of the decoding loop.
constexpr int kMostFramesPerInput = 12;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const morvik::fuzz::MemoryFile file(data, size);
    int reports = 0;
    auto source = morvik::openFfmpegVideo(file.path(), [&](const std::string&) { ++reports; });
    // One message exactly when the file cannot be played.
    if (reports > 1 || (reports == 1) != (source == nullptr)) __builtin_trap();
    if (!source) return 0;
    if (source->framePeriod <= 0 || source->frameCount < 0) __builtin_trap();
    std::vector<std::uint8_t> frame(morvik::VideoSource::outputBytes);
    for (int i = 0; i < kMostFramesPerInput && source->decodeNextFrame(frame.data()); ++i) {
    }
    return 0;
}
