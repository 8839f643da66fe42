/*
 * The whole file, header and samples, is built as little-endian bytes in memory and then written
 * in one call. The sizes in the header are computed beforehand from the sample count, so nothing
 * has to be patched afterwards.
 */
#include "media/wav_writer.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace datagen {
namespace {

// Low byte first whatever the machine's own byte order: 0x1234 in 2 bytes becomes 34 12.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The array type admits four-character literals; the terminating null is left out.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

} // namespace

bool writeWav16(const std::filesystem::path& file, std::span<const std::int16_t> interleaved,
                int channels, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    putTag(bytes, "RIFF");
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    putLe(bytes, 36 + dataBytes, 4);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    putLe(bytes, 16, 4);
    putLe(bytes, 1, 2); // PCM
    putLe(bytes, static_cast<std::uint32_t>(channels), 2);
    putLe(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: 44100 Hz in stereo gives 44100 * 4 = 176400.
    putLe(bytes, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    putLe(bytes, blockAlign, 2);
    putLe(bytes, 16, 2);
    putTag(bytes, "data");
    putLe(bytes, dataBytes, 4);
    for (std::int16_t sample : interleaved) putLe(bytes, static_cast<std::uint16_t>(sample), 2);
    // A data chunk of odd length would need a pad byte; 16-bit samples never give one.

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "Cannot write '%s'\n", file.string().c_str());
        return false;
    }
    return true;
}

} // namespace datagen
