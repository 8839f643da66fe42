#pragma once

#include "screens/sound.h"

namespace morvik {

// A sound decoded from an Ogg Vorbis file (the music).
class OggSound : public Sound {
public:
    using Sound::Sound;

    // Decodes the whole file into the buffer as 16-bit samples, mono or stereo. Always returns
    // true; a file that cannot be opened or decoded leaves the sound silent.
    bool load(const std::filesystem::path& path) override;
};

} // namespace morvik
