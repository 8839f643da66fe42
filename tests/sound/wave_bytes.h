#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds RIFF WAVE files byte by byte, including malformed ones.
namespace morvik::test {

inline void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void putTag(std::vector<std::uint8_t>& out, const std::string& tag) {
    for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

// A chunk with its header; an odd-sized body is followed by its pad byte.
inline void putChunk(std::vector<std::uint8_t>& out, const std::string& tag, const std::vector<std::uint8_t>& body,
                     bool pad = true) {
    putTag(out, tag);
    putLe(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (pad && body.size() % 2) out.push_back(0);
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

struct FormatSpec {
    std::uint16_t tag = kPcm;
    std::uint16_t channels = 1;
    std::uint16_t bits = 16;
    std::uint32_t rate = 22050;
    std::uint32_t mask = 0;          // extensible only
    std::uint16_t subFormat = kPcm;  // extensible only: first field of the sub-format GUID
    int blockAlign = -1;             // -1: channels * bits / 8
};

inline std::vector<std::uint8_t> fmtBody(const FormatSpec& f) {
    std::vector<std::uint8_t> b;
    const int align = f.blockAlign >= 0 ? f.blockAlign : f.channels * f.bits / 8;
    putLe(b, f.tag, 2);
    putLe(b, f.channels, 2);
    putLe(b, f.rate, 4);
    putLe(b, f.rate * static_cast<std::uint32_t>(align), 4);
    putLe(b, static_cast<std::uint32_t>(align), 2);
    putLe(b, f.bits, 2);
    if (f.tag == kExtensible) {
        putLe(b, 22, 2);
        putLe(b, f.bits, 2);
        putLe(b, f.mask, 4);
        putLe(b, f.subFormat, 4);
        const std::uint8_t rest[] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        b.insert(b.end(), std::begin(rest), std::end(rest));
    }
    return b;
}

// "RIFF" header with a correct size around the given chunks.
inline std::vector<std::uint8_t> riff(const std::vector<std::uint8_t>& chunks) {
    std::vector<std::uint8_t> out;
    putTag(out, "RIFF");
    putLe(out, static_cast<std::uint32_t>(chunks.size() + 4), 4);
    putTag(out, "WAVE");
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

inline std::vector<std::uint8_t> waveFile(const FormatSpec& f, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> chunks;
    putChunk(chunks, "fmt ", fmtBody(f));
    putChunk(chunks, "data", data);
    return riff(chunks);
}

// A counting pattern of n bytes, so copied samples can be checked.
inline std::vector<std::uint8_t> pattern(std::size_t n) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return v;
}

} // namespace morvik::test
