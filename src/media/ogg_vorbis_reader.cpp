#include "media/ogg_vorbis_reader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

namespace morvik {
namespace {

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

struct OggVorbisReader::Stream {
    std::FILE* file = nullptr;
    OggVorbis_File vorbis{};
    bool ended = false;

    ~Stream() {
        if (file) ov_clear(&vorbis);
        // The file is closed here, not by the decoder (no close callback).
        if (file) std::fclose(file);
    }
};

OggVorbisReader::OggVorbisReader() = default;
OggVorbisReader::~OggVorbisReader() = default;

bool OggVorbisReader::open(const std::filesystem::path& path) {
    close();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    auto stream = std::make_unique<Stream>();
    const ov_callbacks callbacks{readFromFile, seekInFile, nullptr, tellInFile};
    if (ov_open_callbacks(file, &stream->vorbis, nullptr, 0, callbacks) != 0) {
        // A failed open has cleared the decoder itself; the file is still ours to close.
        std::fclose(file);
        return false;
    }
    stream->file = file;
    const vorbis_info* info = ov_info(&stream->vorbis, -1);
    // Only mono and stereo are played: other channel counts would need their own buffer
    // formats and channel orders.
    if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0) return false;
    channels_ = info->channels;
    sampleRate_ = info->rate;
    path_ = path;
    stream_ = std::move(stream);
    return true;
}

void OggVorbisReader::close() {
    stream_.reset();
    channels_ = 0;
    sampleRate_ = 0;
}

bool OggVorbisReader::isOpen() const { return stream_ != nullptr; }

std::size_t OggVorbisReader::read(char* into, std::size_t bytes) {
    if (!stream_ || stream_->ended) return 0;
    const std::size_t wanted = bytes / frameBytes() * frameBytes();
    std::size_t written = 0;
    int errorsInARow = 0;
    while (written < wanted) {
        int link = 0;
        const std::size_t room = wanted - written;
        const long got = ov_read(&stream_->vorbis, into + written, static_cast<int>(std::min<std::size_t>(room, 1u << 20)),
                                 0, 2, 1, &link);
        if (got == 0) {
            stream_->ended = true;
            break;
        }
        if (got < 0) {
            if (++errorsInARow >= kMostErrorsInARow) {
                stream_->ended = true;
                break;
            }
            continue;
        }
        errorsInARow = 0;
        // A chained file may switch layout; only pieces of the first link's layout fit, and
        // only whole frames of it.
        const vorbis_info* linkInfo = ov_info(&stream_->vorbis, link);
        if (linkInfo && linkInfo->channels == channels_ && linkInfo->rate == sampleRate_)
            written += static_cast<std::size_t>(got) / frameBytes() * frameBytes();
    }
    return written;
}

bool OggVorbisReader::rewind() {
    if (!stream_) return false;
    if (ov_raw_seek(&stream_->vorbis, 0) == 0) {
        stream_->ended = false;
        return true;
    }
    // A stream damaged past its start may refuse to seek: reading it afresh still works.
    const std::filesystem::path path = path_;
    return open(path);
}

} // namespace morvik
