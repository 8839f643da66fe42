// The intro video: opened, timed and decoded frame by frame.
#include <cstddef>
#include <cstdint>
#include <string>

#include "memory_file.h"
#include "media/avi_reader.h"

namespace {
// The intro has 100 frames; a few are enough to reach every path of the decoding loop.
constexpr int kMostFramesPerInput = 12;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const morvik::fuzz::MemoryFile file(data, size);
    int reports = 0;
    morvik::AviReader reader(file.path(), [&](const std::string&) { ++reports; });
    // One message at most, and a failed file behaves as a video without frames.
    if (reports > 1 || (reports == 1 && reader.frameCount != 0)) __builtin_trap();
    if (reader.framePeriod <= 0 || reader.frameCount < 0) __builtin_trap();
    for (int i = 0; i < kMostFramesPerInput && reader.decodeNextFrame(); ++i) {
    }
    return 0;
}
