#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace datagen {

// Encodes frames as Motion JPEG (full-range YUV 4:2:0) into an AVI file. Every flag that
// would put a version or a time into the file is off, so the same frames give the same bytes.
class MjpegAviWriter {
public:
    // Returns null (with a line on stderr) when the file or the encoder cannot be opened.
    static std::unique_ptr<MjpegAviWriter> open(const std::filesystem::path& file, int width, int height,
                                                int framesPerSecond, int quantiser);
    ~MjpegAviWriter();
    MjpegAviWriter(const MjpegAviWriter&) = delete;
    MjpegAviWriter& operator=(const MjpegAviWriter&) = delete;

    // One frame of width x height pixels in Cairo's ARGB32 memory order (B, G, R, A bytes on
    // a little-endian machine), rows stride bytes apart.
    bool writeFrame(const std::uint8_t* bgra, int stride);
    // Drains the encoder and writes the index; the file is complete only after this.
    bool finish();

private:
    struct State;
    explicit MjpegAviWriter(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace datagen
