#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

namespace morvik {

// Reads an Ogg Vorbis file a piece at a time as 16-bit little-endian samples, mono or stereo,
// so that only the piece being read is ever decoded in memory. Touches no OpenAL state.
class OggVorbisReader {
public:
    OggVorbisReader();
    ~OggVorbisReader();
    OggVorbisReader(const OggVorbisReader&) = delete;
    OggVorbisReader& operator=(const OggVorbisReader&) = delete;

    // Opens the file (closing an earlier one). False, and nothing open, when it is not a
    // readable one- or two-channel stream.
    bool open(const std::filesystem::path& path);
    void close();
    bool isOpen() const;

    int channels() const { return channels_; }
    long sampleRate() const { return sampleRate_; }
    // Bytes of one sample of every channel.
    std::size_t frameBytes() const { return 2 * static_cast<std::size_t>(channels_); }

    // Writes up to `bytes` (rounded down to whole frames) from where the last read ended and
    // returns how many it wrote: fewer than asked only at the end of the stream, 0 once it is
    // over or the rest of a damaged stream cannot be read.
    std::size_t read(char* into, std::size_t bytes);
    // Goes back to the first sample. False (and closed) when the file cannot be read again.
    bool rewind();

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
    std::filesystem::path path_;
    int channels_ = 0;
    long sampleRate_ = 0;
};

} // namespace morvik
