// Ogg Vorbis files (the music), read a piece at a time as the music stream reads them, then
// again from the beginning as a repeat of the music does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "memory_file.h"
#include "media/ogg_vorbis_reader.h"

namespace {

// Reads the whole stream in pieces of an odd size; returns the bytes read.
std::size_t readAll(morvik::OggVorbisReader& reader) {
    std::vector<char> piece(4097 * reader.frameBytes() + 1);
    std::size_t total = 0;
    for (;;) {
        const std::size_t got = reader.read(piece.data(), piece.size());
        // Whole frames, never more than asked.
        if (got % reader.frameBytes() != 0 || got > piece.size()) __builtin_trap();
        if (got == 0) return total;
        total += got;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const morvik::fuzz::MemoryFile file(data, size);
    morvik::OggVorbisReader reader;
    if (!reader.open(file.path())) return 0;
    // Mono or stereo at a real rate.
    if ((reader.channels() != 1 && reader.channels() != 2) || reader.sampleRate() <= 0) __builtin_trap();
    readAll(reader);
    // Over is over.
    char spare[64];
    if (reader.read(spare, sizeof spare) != 0) __builtin_trap();
    // A damaged stream may play differently the second time; it must only be read safely.
    if (reader.rewind()) readAll(reader);
    return 0;
}
