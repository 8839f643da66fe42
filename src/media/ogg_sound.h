#pragma once

#include "media/sound.h"

#include <vector>

namespace morvik {

// Samples decoded from an Ogg Vorbis file: 16-bit little-endian, mono or stereo. Empty when
// the file is not a readable one- or two-channel stream.
struct DecodedMusic {
    std::vector<char> samples;
    int channels = 0;
    long sampleRate = 0;
};

// Decodes the whole file. Touches no OpenAL state, so it may run on any thread.
DecodedMusic decodeOggVorbis(const std::filesystem::path& path);

// A sound decoded from an Ogg Vorbis file (the music).
class OggSound : public Sound {
public:
    using Sound::Sound;

    // Decodes the whole file into the buffer as 16-bit samples, mono or stereo. Always returns
    // true; a file that cannot be opened or decoded leaves the sound silent.
    bool load(const std::filesystem::path& path) override;

    // Fills the buffer from samples decoded earlier (on the thread that owns the sound).
    void setDecoded(const DecodedMusic& music);
};

} // namespace morvik
