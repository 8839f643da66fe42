#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace datagen {

// Writes a canonical RIFF WAVE file: one "fmt " chunk (PCM, 16 bits) and one "data" chunk
// holding the interleaved samples. Returns false (with a line on stderr) on a write error.
bool writeWav16(const std::filesystem::path& file, std::span<const std::int16_t> interleaved,
                int channels, int sampleRate);

} // namespace datagen
