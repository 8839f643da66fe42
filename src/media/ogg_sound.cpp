#include "media/ogg_sound.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace morvik {
namespace {

// The most room taken ahead for the decoded samples: several minutes of stereo music. The
// stream's own length decides below that, so a short file does not hold this much while it
// decodes; a damaged header claiming more only makes the vector grow as it goes.
constexpr std::size_t kMostReservedBytes = 50'000'000;
constexpr int kPieceBytes = 32768;
// A damaged stream can report the same error on every read; give up after this many in a row.
constexpr int kMostErrorsInARow = 64;

std::size_t readFromFile(void* into, std::size_t size, std::size_t count, void* file) {
    return std::fread(into, size, count, static_cast<std::FILE*>(file));
}

int seekInFile(void* file, ogg_int64_t offset, int whence) {
    return fseeko(static_cast<std::FILE*>(file), static_cast<off_t>(offset), whence);
}

long tellInFile(void* file) { return static_cast<long>(ftello(static_cast<std::FILE*>(file))); }

} // namespace

DecodedMusic decodeOggVorbis(const std::filesystem::path& path) {
    DecodedMusic out;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return out;
    OggVorbis_File vorbis;
    // The file is closed here, not by the decoder (no close callback).
    const ov_callbacks callbacks{readFromFile, seekInFile, nullptr, tellInFile};
    if (ov_open_callbacks(file, &vorbis, nullptr, 0, callbacks) != 0) {
        std::fclose(file);
        return out;
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    // Only mono and stereo are played: other channel counts would need their own buffer
    // formats and channel orders.
    if (info && (info->channels == 1 || info->channels == 2) && info->rate > 0) {
        out.channels = info->channels;
        out.sampleRate = info->rate;
        const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
        const std::size_t frameBytes = static_cast<std::size_t>(2 * out.channels);
        if (frames > 0)
            out.samples.reserve(static_cast<std::size_t>(
                std::min<ogg_int64_t>(frames, static_cast<ogg_int64_t>(kMostReservedBytes / frameBytes))) * frameBytes);
        std::vector<char> piece(kPieceBytes);
        int errorsInARow = 0;
        for (;;) {
            int link = 0;
            const long got = ov_read(&vorbis, piece.data(), kPieceBytes, 0, 2, 1, &link);
            if (got == 0) break;
            if (got < 0) {
                if (++errorsInARow >= kMostErrorsInARow) break;
                continue;
            }
            errorsInARow = 0;
            // A chained file may switch layout; only pieces of the first link's layout fit.
            const vorbis_info* linkInfo = ov_info(&vorbis, link);
            if (linkInfo && linkInfo->channels == out.channels && linkInfo->rate == out.sampleRate)
                out.samples.insert(out.samples.end(), piece.data(), piece.data() + got);
        }
        out.samples.resize(out.samples.size() / frameBytes * frameBytes);
    }
    ov_clear(&vorbis);
    std::fclose(file);
    return out;
}

bool OggSound::load(const std::filesystem::path& path) {
    setDecoded(decodeOggVorbis(path));
    return true;
}

void OggSound::setDecoded(const DecodedMusic& music) {
    setSamples(music.channels == 1 ? "AL_FORMAT_MONO16" : "AL_FORMAT_STEREO16", music.samples.data(),
               music.samples.size(), static_cast<int>(music.sampleRate));
}

} // namespace morvik
