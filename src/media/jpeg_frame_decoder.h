#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvik {

// Decodes one JPEG picture (a frame of an MJPEG video) to top-down RGB with the libjpeg the
// toolkit's image handlers already load. Frames without Huffman tables (common in MJPEG) get
// the standard ones.
class JpegFrameDecoder {
public:
    // Pictures larger than this many pixels are taken for damaged headers.
    static constexpr std::int64_t mostPixels = std::int64_t{8192} * 4608;

    // False for data that is no decodable JPEG; `rgb` then holds nothing of use.
    bool decode(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& rgb, int& width, int& height);
};

} // namespace morvik
