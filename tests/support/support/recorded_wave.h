#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "support/file_contents.h"

// Reads back a WAVE file a test wrote or recorded: openal-soft's wave-file device (32-bit float,
// extensible format) or the data set's sounds (16-bit PCM). The game's own reader takes only
// what it can play, so the tests read recordings through this one. A device closed before it
// wrote its first period leaves an empty data chunk: that reads as silence, not as a fault.
namespace morvik::test {

struct RecordedWave {
    int channels = 0;
    int rate = 0;
    std::vector<float> samples;  // interleaved frames, every channel as -1 … 1
    // Whether the header's sizes match the file: the device fills them in when it is closed.
    bool complete = false;

    // One channel's samples.
    std::vector<float> channel(int which) const {
        std::vector<float> one;
        if (channels <= 0 || which < 0 || which >= channels) return one;
        for (std::size_t i = static_cast<std::size_t>(which); i < samples.size(); i += static_cast<std::size_t>(channels))
            one.push_back(samples[i]);
        return one;
    }
};

inline RecordedWave parseRecordedWave(const std::vector<std::uint8_t>& bytes) {
    const auto le16 = [&](std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8); };
    const auto le32 = [&](std::size_t at) { return le16(at) | static_cast<std::uint32_t>(le16(at + 2)) << 16; };
    const auto tagAt = [&](std::size_t at, const char* tag) { return std::memcmp(&bytes[at], tag, 4) == 0; };
    RecordedWave wave;
    if (bytes.size() < 12 || !tagAt(0, "RIFF") || !tagAt(8, "WAVE")) return wave;
    wave.complete = le32(4) == bytes.size() - 8;
    std::uint16_t tag = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = le32(at + 4);
        const std::size_t body = at + 8, available = bytes.size() - body;
        if (tagAt(at, "fmt ") && size >= 16 && available >= 16) {
            tag = le16(body);
            wave.channels = le16(body + 2);
            wave.rate = static_cast<int>(le32(body + 4));
            bits = le16(body + 14);
            if (tag == 0xFFFE && size >= 40 && available >= 40) tag = le16(body + 24);  // the sub-format
        } else if (tagAt(at, "data")) {
            const bool pcm16 = tag == 1 && bits == 16, float32 = tag == 3 && bits == 32;
            if (wave.channels <= 0 || !(pcm16 || float32)) return RecordedWave{};
            if (size > available) wave.complete = false;
            const std::size_t frameBytes = static_cast<std::size_t>(wave.channels) * (bits / 8u);
            const std::size_t frames = std::min<std::size_t>(size, available) / frameBytes;
            wave.samples.reserve(frames * static_cast<std::size_t>(wave.channels));
            for (std::size_t p = body; p < body + frames * frameBytes; p += bits / 8u) {
                if (pcm16) {
                    wave.samples.push_back(static_cast<float>(static_cast<std::int16_t>(le16(p))) / 32768.0f);
                } else {
                    const std::uint32_t word = le32(p);
                    float value;
                    std::memcpy(&value, &word, sizeof value);
                    wave.samples.push_back(value);
                }
            }
            return wave;
        }
        at = body + size + (size & 1u);
    }
    return RecordedWave{};  // no format or no data chunk
}

// The file's samples; no channels and no samples when it is missing or not such a WAVE file.
inline RecordedWave readRecordedWave(const std::filesystem::path& file) {
    return parseRecordedWave(readBytes(file));
}

} // namespace morvik::test
