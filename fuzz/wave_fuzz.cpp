// RIFF WAVE files (the sound effects).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/wave_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly the input's size, so a read past its end is caught.
    const std::vector<std::uint8_t> bytes(data, data + size);
    const auto wave = morvik::parseWave(bytes.data(), bytes.size());
    if (!wave) return 0;
    const std::size_t frameBytes = std::size_t{wave->channels} * (wave->bitsPerSample / 8);
    // Whole frames only, taken from the file.
    if (frameBytes == 0 || wave->samples.size() % frameBytes != 0 || wave->samples.size() > size) __builtin_trap();
    if (wave->sampleRate == 0) __builtin_trap();
    return 0;
}
