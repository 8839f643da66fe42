#include "media/mjpeg_avi_source.h"

#include "media/frame_scaler.h"
#include "media/jpeg_frame_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace morvik {

namespace {

// A damaged file can hold chunk after chunk the decoder refuses; past this many in a row the
// video counts as ended.
constexpr int kMostFailuresInRow = 64;
// Real header lists are a few kilobytes; a larger one is taken for damage.
constexpr std::uint32_t kMostHeaderBytes = 1u << 20;
// No JPEG frame of a video the screen shows comes near this.
constexpr std::uint32_t kMostFrameBytes = 64u << 20;

using FourCc = std::uint32_t;

constexpr FourCc fourCc(const char (&text)[5]) {
    return static_cast<FourCc>(static_cast<std::uint8_t>(text[0])) |
           static_cast<FourCc>(static_cast<std::uint8_t>(text[1])) << 8 |
           static_cast<FourCc>(static_cast<std::uint8_t>(text[2])) << 16 |
           static_cast<FourCc>(static_cast<std::uint8_t>(text[3])) << 24;
}

std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Chunks are padded to an even length.
std::uint64_t padded(std::uint32_t size) { return std::uint64_t{size} + (size & 1u); }

// The codec tags of plain MJPEG; every other codec is left to FFmpeg.
bool isMjpeg(FourCc compression) { return compression == fourCc("MJPG") || compression == fourCc("mjpg"); }

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// What the header list says of the first video stream.
struct VideoHeader {
    bool found = false;
    int streamNumber = 0;
    FourCc compression = 0;
    std::uint32_t scale = 0, rate = 0, length = 0;
    std::int32_t width = 0, height = 0;
    std::uint32_t microsecondsPerFrame = 0; // from avih
    std::uint32_t odmlFrames = 0;           // from dmlh
};

// Walks the chunks of an in-memory list body.
template <typename Visit>
void forEachChunk(const std::uint8_t* data, std::size_t size, Visit&& visit) {
    std::size_t at = 0;
    while (at + 8 <= size) {
        const FourCc id = le32(data + at);
        const std::uint32_t length = le32(data + at + 4);
        const std::size_t available = size - at - 8;
        const std::size_t bodySize = std::min<std::size_t>(length, available);
        visit(id, data + at + 8, bodySize);
        if (padded(length) > available) return;
        at += 8 + static_cast<std::size_t>(padded(length));
    }
}

VideoHeader parseHeaderList(const std::vector<std::uint8_t>& hdrl) {
    VideoHeader header;
    int streams = 0;
    forEachChunk(hdrl.data(), hdrl.size(), [&](FourCc id, const std::uint8_t* body, std::size_t size) {
        if (id == fourCc("avih") && size >= 4) header.microsecondsPerFrame = le32(body);
        if (id != fourCc("LIST") || size < 4) return;
        const FourCc type = le32(body);
        if (type == fourCc("odml")) {
            forEachChunk(body + 4, size - 4, [&](FourCc inner, const std::uint8_t* dmlh, std::size_t dmlhSize) {
                if (inner == fourCc("dmlh") && dmlhSize >= 4) header.odmlFrames = le32(dmlh);
            });
            return;
        }
        if (type != fourCc("strl")) return;
        const int number = streams++;
        if (header.found) return;
        VideoHeader stream;
        bool video = false, format = false;
        forEachChunk(body + 4, size - 4, [&](FourCc inner, const std::uint8_t* p, std::size_t n) {
            if (inner == fourCc("strh") && n >= 36 && le32(p) == fourCc("vids")) {
                video = true;
                stream.scale = le32(p + 20);
                stream.rate = le32(p + 24);
                stream.length = le32(p + 32);
            } else if (inner == fourCc("strf") && n >= 20) {
                format = true;
                stream.width = static_cast<std::int32_t>(le32(p + 4));
                stream.height = static_cast<std::int32_t>(le32(p + 8));
                stream.compression = le32(p + 16);
            }
        });
        if (!video || !format) return;
        stream.found = true;
        stream.streamNumber = number;
        stream.microsecondsPerFrame = header.microsecondsPerFrame;
        stream.odmlFrames = header.odmlFrames;
        header = stream;
    });
    return header;
}

class MjpegAviSource final : public VideoSource {
public:
    MjpegAviSource(FileHandle file, std::uint64_t fileSize) : file(std::move(file)), fileSize(fileSize) {}

    // Finds the frames and works out the timing; one message and `failed` when there are no frames to find.
    MjpegAviOpening::Outcome open(const VideoHeader& header, std::uint64_t hdrlEnd, std::uint64_t riffEnd,
                                  const ErrorReport& report);
    bool decodeNextFrame(std::uint8_t* output) override;

private:
    struct Chunk {
        FourCc id = 0;
        std::uint32_t size = 0;
    };
    bool readAt(std::uint64_t at, void* into, std::size_t size);
    bool readChunk(std::uint64_t at, Chunk& chunk);
    // Finds the movi list of the RIFF part [from, end); false when it has none.
    bool findMovi(std::uint64_t from, std::uint64_t end);
    // Moves on to the movi list of the next RIFF part (OpenDML's "AVIX").
    bool nextPart();
    // Moves `at` to the next chunk of the video stream: its size in `size`, `at` on its data.
    bool nextFrameChunk(std::uint32_t& size, std::uint64_t& dataAt);
    int countFrames();

    FileHandle file;
    std::uint64_t fileSize;
    FourCc compressedId = 0, uncompressedId = 0;
    std::uint64_t partEnd = 0;  // end of the RIFF part being played
    std::uint64_t at = 0;       // next chunk in the movi list
    std::uint64_t moviEnd = 0;
    std::uint64_t firstMovi = 0, firstMoviEnd = 0, firstPartEnd = 0;
    bool ended = false;
    JpegFrameDecoder jpeg;
    FrameScaler scaler;
    std::vector<std::uint8_t> compressed;
    std::vector<std::uint8_t> rgb;
};

bool MjpegAviSource::readAt(std::uint64_t position, void* into, std::size_t size) {
    if (position > fileSize || size > fileSize - position) return false;
    return fseeko(file.get(), static_cast<off_t>(position), SEEK_SET) == 0 && std::fread(into, 1, size, file.get()) == size;
}

bool MjpegAviSource::readChunk(std::uint64_t position, Chunk& chunk) {
    std::uint8_t bytes[8];
    if (!readAt(position, bytes, sizeof bytes)) return false;
    chunk.id = le32(bytes);
    chunk.size = le32(bytes + 4);
    return true;
}

bool MjpegAviSource::findMovi(std::uint64_t from, std::uint64_t end) {
    for (std::uint64_t position = from; position + 12 <= end;) {
        Chunk chunk;
        std::uint8_t type[4];
        if (!readChunk(position, chunk)) return false;
        if (chunk.id == fourCc("LIST") && readAt(position + 8, type, 4) && le32(type) == fourCc("movi")) {
            at = position + 12;
            // Some writers leave the list's size at zero or wrong; its frames then run to the part's end.
            const std::uint64_t listEnd = position + 8 + chunk.size;
            moviEnd = chunk.size >= 4 && listEnd <= end ? listEnd : end;
            partEnd = end;
            return true;
        }
        position += 8 + padded(chunk.size);
    }
    return false;
}

bool MjpegAviSource::nextPart() {
    const std::uint64_t start = partEnd;
    Chunk chunk;
    std::uint8_t type[4];
    if (!readChunk(start, chunk) || chunk.id != fourCc("RIFF") || !readAt(start + 8, type, 4) ||
        le32(type) != fourCc("AVIX"))
        return false;
    const std::uint64_t end = std::min<std::uint64_t>(start + 8 + padded(chunk.size), fileSize);
    return findMovi(start + 12, end);
}

bool MjpegAviSource::nextFrameChunk(std::uint32_t& size, std::uint64_t& dataAt) {
    for (;;) {
        if (at + 8 > moviEnd) {
            if (!nextPart()) return false;
            continue;
        }
        Chunk chunk;
        if (!readChunk(at, chunk)) return false;
        if (chunk.id == fourCc("LIST")) {
            // A "rec " list groups the chunks of one moment: its chunks are read in place.
            std::uint8_t type[4];
            if (!readAt(at + 8, type, 4)) return false;
            at += le32(type) == fourCc("rec ") ? 12 : 8 + padded(chunk.size);
            continue;
        }
        dataAt = at + 8;
        at += 8 + padded(chunk.size);
        if (chunk.id == compressedId || chunk.id == uncompressedId) {
            size = chunk.size;
            return true;
        }
    }
}

int MjpegAviSource::countFrames() {
    int frames = 0;
    std::uint32_t size = 0;
    std::uint64_t dataAt = 0;
    while (frames < INT32_MAX - 1 && nextFrameChunk(size, dataAt))
        if (size > 0) ++frames;
    at = firstMovi;
    moviEnd = firstMoviEnd;
    partEnd = firstPartEnd;
    return frames;
}

MjpegAviOpening::Outcome MjpegAviSource::open(const VideoHeader& header, std::uint64_t hdrlEnd, std::uint64_t riffEnd,
                                              const ErrorReport& report) {
    if (!findMovi(hdrlEnd, riffEnd)) {
        report("Failed To Open The AVI Stream");
        return MjpegAviOpening::Outcome::failed;
    }
    firstMovi = at;
    firstMoviEnd = moviEnd;
    firstPartEnd = partEnd;
    const char digits[2] = {static_cast<char>('0' + header.streamNumber / 10 % 10),
                            static_cast<char>('0' + header.streamNumber % 10)};
    compressedId = static_cast<FourCc>(static_cast<std::uint8_t>(digits[0])) |
                   static_cast<FourCc>(static_cast<std::uint8_t>(digits[1])) << 8 | fourCc("00dc") >> 16 << 16;
    uncompressedId = (compressedId & 0xffffu) | (fourCc("00db") >> 16 << 16);

    videoWidth = header.width;
    videoHeight = header.height < 0 ? -static_cast<std::int64_t>(header.height) > INT32_MAX ? 0 : -header.height
                                    : header.height;
    std::uint32_t scale = header.scale, rate = header.rate;
    if (scale == 0 || rate == 0) {
        // A header without a frame rate: the main header's frame time, or else 25 a second.
        if (header.microsecondsPerFrame > 0) {
            rate = 1000000;
            scale = header.microsecondsPerFrame;
        } else {
            rate = 25;
            scale = 1;
        }
    }
    std::int64_t frames = header.length > 0 ? header.length : header.odmlFrames;
    if (frames == 0) frames = countFrames();
    const long double durationMs = std::round(static_cast<long double>(frames) * scale * 1000.0L / rate);
    const std::int64_t duration = durationMs < static_cast<long double>(INT64_MAX / 2) ? static_cast<std::int64_t>(durationMs) : INT64_MAX / 2;
    // The rate in frames a second as two ints, as the count's fallback reads it.
    const bool rateFits = rate <= INT32_MAX && scale <= INT32_MAX;
    frameCount = frameCountOf(frames, duration, rateFits ? static_cast<int>(rate) : 0, rateFits ? static_cast<int>(scale) : 0);
    framePeriod = framePeriodOf(duration, frameCount);
    return MjpegAviOpening::Outcome::opened;
}

bool MjpegAviSource::decodeNextFrame(std::uint8_t* output) {
    int failures = 0;
    while (!ended) {
        std::uint32_t size = 0;
        std::uint64_t dataAt = 0;
        if (!nextFrameChunk(size, dataAt) || dataAt >= fileSize) break;
        // A frame cut short by the end of the file is shown as far as it goes, as FFmpeg did.
        size = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, fileSize - dataAt));
        if (size == 0) continue; // a dropped frame
        int width = 0, height = 0;
        if (size <= kMostFrameBytes) {
            compressed.resize(size);
            if (!readAt(dataAt, compressed.data(), size)) break;
            if (jpeg.decode(compressed.data(), size, rgb, width, height)) {
                scaler.scale(rgb.data(), width, height, output);
                return true;
            }
        }
        if (++failures > kMostFailuresInRow) break;
    }
    ended = true;
    return false;
}

} // namespace

MjpegAviOpening openMjpegAvi(const std::string& path, const VideoSource::ErrorReport& report) {
    MjpegAviOpening opening;
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file || fseeko(file.get(), 0, SEEK_END) != 0) {
        report("Failed To Open The AVI Stream");
        return opening;
    }
    const off_t end = ftello(file.get());
    const std::uint64_t fileSize = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    std::uint8_t riff[12];
    if (fileSize < 12 || fseeko(file.get(), 0, SEEK_SET) != 0 || std::fread(riff, 1, 12, file.get()) != 12 ||
        le32(riff) != fourCc("RIFF") || le32(riff + 8) != fourCc("AVI ")) {
        opening.outcome = MjpegAviOpening::Outcome::notAvi;
        return opening;
    }
    const std::uint32_t riffSize = le32(riff + 4);
    const std::uint64_t riffEnd = riffSize >= 4 && 8 + padded(riffSize) <= fileSize ? 8 + padded(riffSize) : fileSize;

    // The header list comes first among the RIFF's chunks.
    std::uint8_t list[12];
    const bool hasList = std::fread(list, 1, 12, file.get()) == 12 && le32(list) == fourCc("LIST") &&
                         le32(list + 8) == fourCc("hdrl") && le32(list + 4) >= 4 && le32(list + 4) <= kMostHeaderBytes;
    std::vector<std::uint8_t> hdrl;
    if (hasList) {
        hdrl.resize(std::min<std::uint64_t>(le32(list + 4) - 4, fileSize - 24));
        if (std::fread(hdrl.data(), 1, hdrl.size(), file.get()) != hdrl.size()) hdrl.clear();
    }
    const VideoHeader header = parseHeaderList(hdrl);
    if (!header.found) {
        report("Failed To Open The AVI Stream");
        return opening;
    }
    if (!isMjpeg(header.compression)) {
        opening.outcome = MjpegAviOpening::Outcome::otherCodec;
        return opening;
    }
    auto source = std::make_unique<MjpegAviSource>(std::move(file), fileSize);
    const std::uint64_t hdrlEnd = 20 + padded(le32(list + 4));
    opening.outcome = source->open(header, hdrlEnd, riffEnd, report);
    if (opening.outcome == MjpegAviOpening::Outcome::opened) opening.source = std::move(source);
    return opening;
}

} // namespace morvik
