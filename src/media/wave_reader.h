#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Reader of RIFF WAVE files: a pure function on the file's bytes, so it can be tested and
// fuzzed without a sound device.
namespace morvik {

// The sample layouts the game can play, one per OpenAL buffer format.
enum class WaveFormat {
    Mono8,
    Mono16,
    Stereo8,
    Stereo16,
    Rear16,
    Quad16,
    Surround51_16,
    Surround61_16,
    Surround71_16,
};

// The OpenAL name of the buffer format ("AL_FORMAT_MONO16", ...).
std::string_view openAlFormatName(WaveFormat format);

struct WaveData {
    WaveFormat format;
    std::uint32_t sampleRate;
    std::uint16_t channels;
    std::uint16_t bitsPerSample;
    // Interleaved sample frames, whole frames only.
    std::vector<std::uint8_t> samples;
};

// Reads a RIFF WAVE file held in memory. Plain PCM and the extensible format with a PCM
// sub-format are read when channels, bits and channel mask form one of the playable layouts;
// anything else, and any header that is cut short or inconsistent, gives nullopt. A data
// chunk that runs past the end of the file is cut to the whole frames present.
std::optional<WaveData> parseWave(const std::uint8_t* bytes, std::size_t size);

} // namespace morvik
