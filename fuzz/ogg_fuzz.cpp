// Ogg Vorbis files (the music), decoded whole.
#include <cstddef>
#include <cstdint>

#include "memory_file.h"
#include "media/ogg_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const morvik::fuzz::MemoryFile file(data, size);
    const morvik::DecodedMusic music = morvik::decodeOggVorbis(file.path());
    if (music.samples.empty()) return 0;
    // Mono or stereo 16-bit samples, whole frames, at a real rate.
    if ((music.channels != 1 && music.channels != 2) || music.sampleRate <= 0 ||
        music.samples.size() % (2 * static_cast<std::size_t>(music.channels)) != 0)
        __builtin_trap();
    return 0;
}
