/*
 * Turns the bytes of a RIFF WAVE file into whole sample frames and the layout OpenAL needs to play
 * them, or into nothing. parseWave walks the chunks, lets readFormat decode the format chunk and
 * stops at the data chunk; playableLayout then settles the layout before any sample is copied. The
 * format chunk therefore has to come before the data chunk. The functions share no state and pass
 * their results on by value.
 */
#include "media/wave_reader.h"

#include <array>
#include <cstring>

namespace morvik {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The PCM sub-format of an extensible header: 00000001-0000-0010-8000-00aa00389b71.
constexpr std::array<std::uint8_t, 16> kSubFormatPcm{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                                     0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Built byte by byte, so neither the host's byte order nor the alignment of p matters. The caller
// must have checked that the bytes are there.
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t le32(const std::uint8_t* p) {
    // Each byte is widened before its shift: promoted to a plain int, a top byte of 0x80 or more
    // would be shifted into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool tagIs(const std::uint8_t* p, const char (&tag)[5]) { return std::memcmp(p, tag, 4) == 0; }

struct FormatChunk {
    std::uint16_t tag;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint16_t blockAlign;
    std::uint16_t bitsPerSample;
    std::uint32_t channelMask;
};

// The caller guarantees that size bytes can be read at p; the checks here only decide whether they
// are enough for the fields wanted.
std::optional<FormatChunk> readFormat(const std::uint8_t* p, std::uint32_t size) {
    if (size < 16) return std::nullopt;
    // Bytes 8 to 11, the average byte rate, are skipped and not compared with the other fields.
    FormatChunk f{le16(p), le16(p + 2), le32(p + 4), le16(p + 12), le16(p + 14), 0};
    if (f.tag == kFormatExtensible) {
        // cbSize (22 here), valid bits, channel mask, sub-format GUID.
        if (size < 40 || le16(p + 16) < 22) return std::nullopt;
        f.channelMask = le32(p + 20);
        if (std::memcmp(p + 24, kSubFormatPcm.data(), kSubFormatPcm.size()) != 0) return std::nullopt;
    } else if (f.tag != kFormatPcm) {
        return std::nullopt;
    }
    return f;
}

// Plain PCM carries no channel mask, so the channel count decides alone. An extensible header must
// match its mask exactly: two channels are front stereo with mask 3 but the rear pair with mask
// 48. Each accepted mask has as many bits set as there are channels.
std::optional<WaveFormat> playableLayout(const FormatChunk& f) {
    const bool bits8 = f.bitsPerSample == 8, bits16 = f.bitsPerSample == 16;
    if (!bits8 && !bits16) return std::nullopt;
    if (f.tag == kFormatPcm) {
        if (f.channels == 1) return bits8 ? WaveFormat::Mono8 : WaveFormat::Mono16;
        if (f.channels == 2) return bits8 ? WaveFormat::Stereo8 : WaveFormat::Stereo16;
        if (f.channels == 4 && bits16) return WaveFormat::Quad16;
        return std::nullopt;
    }
    if (f.channels == 1 && f.channelMask == 4) return bits8 ? WaveFormat::Mono8 : WaveFormat::Mono16;
    if (f.channels == 2 && f.channelMask == 3) return bits8 ? WaveFormat::Stereo8 : WaveFormat::Stereo16;
    // The layouts below exist in 16 bits only.
    if (!bits16) return std::nullopt;
    if (f.channels == 2 && f.channelMask == 48) return WaveFormat::Rear16;
    if (f.channels == 4 && f.channelMask == 51) return WaveFormat::Quad16;
    if (f.channels == 6 && f.channelMask == 63) return WaveFormat::Surround51_16;
    if (f.channels == 7 && f.channelMask == 319) return WaveFormat::Surround61_16;
    if (f.channels == 8 && f.channelMask == 1599) return WaveFormat::Surround71_16;
    return std::nullopt;
}

} // namespace

std::string_view openAlFormatName(WaveFormat format) {
    switch (format) {
    case WaveFormat::Mono8: return "AL_FORMAT_MONO8";
    case WaveFormat::Mono16: return "AL_FORMAT_MONO16";
    case WaveFormat::Stereo8: return "AL_FORMAT_STEREO8";
    case WaveFormat::Stereo16: return "AL_FORMAT_STEREO16";
    case WaveFormat::Rear16: return "AL_FORMAT_REAR16";
    case WaveFormat::Quad16: return "AL_FORMAT_QUAD16";
    case WaveFormat::Surround51_16: return "AL_FORMAT_51CHN16";
    case WaveFormat::Surround61_16: return "AL_FORMAT_61CHN16";
    case WaveFormat::Surround71_16: return "AL_FORMAT_71CHN16";
    }
    return "";
}

std::optional<WaveData> parseWave(const std::uint8_t* bytes, std::size_t size) {
    if (!bytes || size < 12 || !tagIs(bytes, "RIFF") || !tagIs(bytes + 8, "WAVE")) return std::nullopt;
    // The RIFF size is often wrong in files written by streaming tools; the chunks are
    // walked to the end of the buffer instead.
    std::optional<FormatChunk> format;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t at = 12;
    // The subtraction cannot wrap: at starts at 12, no more than size, and each step forward is
    // checked against the bytes left.
    while (size - at >= 8) {
        const std::uint8_t* header = bytes + at;
        const std::uint32_t chunkSize = le32(header + 4);
        const std::size_t available = size - at - 8;
        if (tagIs(header, "fmt ")) {
            // Unlike a data chunk, a format chunk that is cut short is refused, and so is a second
            // one.
            if (format || chunkSize > available) return std::nullopt;
            format = readFormat(header + 8, chunkSize);
            if (!format) return std::nullopt;
        } else if (tagIs(header, "data")) {
            data = header + 8;
            dataSize = chunkSize < available ? chunkSize : available;
            break;
        }
        // Chunks are padded to an even length.
        const std::size_t padded = static_cast<std::size_t>(chunkSize) + (chunkSize & 1u);
        if (padded > available) break;
        at += 8 + padded;
    }
    if (!format || !data) return std::nullopt;

    const std::optional<WaveFormat> layout = playableLayout(*format);
    if (!layout || format->sampleRate == 0) return std::nullopt;
    const std::size_t frameBytes = static_cast<std::size_t>(format->channels) * (format->bitsPerSample / 8);
    // An accepted layout has at least one channel of 8 or 16 bits, so frameBytes is never 0 in the
    // division below.
    if (format->blockAlign != frameBytes) return std::nullopt;
    // Rounds down: with 4-byte frames, 1003 bytes give 250 frames and the last 3 bytes are
    // dropped.
    const std::size_t frames = dataSize / frameBytes;
    if (frames == 0) return std::nullopt;
    return WaveData{*layout, format->sampleRate, format->channels, format->bitsPerSample,
                    std::vector<std::uint8_t>(data, data + frames * frameBytes)};
}

} // namespace morvik
