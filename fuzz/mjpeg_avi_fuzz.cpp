// The program's own MJPEG-in-AVI reader: RIFF chunks walked, frames decoded and scaled.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "memory_file.h"
#include "media/mjpeg_avi_source.h"

namespace {
// A few frames reach every path of the chunk walk and the decoder.
constexpr int kMostFramesPerInput = 12;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const morvik::fuzz::MemoryFile file(data, size);
    int reports = 0;
    morvik::MjpegAviOpening opening = morvik::openMjpegAvi(file.path(), [&](const std::string&) { ++reports; });
    using Outcome = morvik::MjpegAviOpening::Outcome;
    // One message exactly when the opening failed, and a source exactly when it opened.
    if ((opening.outcome == Outcome::failed) != (reports == 1) || reports > 1) __builtin_trap();
    if ((opening.outcome == Outcome::opened) != (opening.source != nullptr)) __builtin_trap();
    if (!opening.source) return 0;
    if (opening.source->framePeriod <= 0 || opening.source->frameCount < 0) __builtin_trap();
    std::vector<std::uint8_t> frame(morvik::VideoSource::outputBytes);
    for (int i = 0; i < kMostFramesPerInput && opening.source->decodeNextFrame(frame.data()); ++i) {
    }
    return 0;
}
