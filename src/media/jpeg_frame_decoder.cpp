#include "media/jpeg_frame_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace morvik {

namespace {

// A damaged progressive picture can hold scan after scan, each a pass over the whole picture.
constexpr int kMostScans = 100;

// libjpeg's own error handler ends the process; this one returns to decode() instead.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1);
}

// Warnings (a picture cut short, bytes after its end) leave a usable picture and are not shown.
void quiet(j_common_ptr, int) {}

void limitScans(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMostScans) jumpBack(info);
}

// Everything after setjmp lives in this function, holding nothing a longjmp would have to
// destroy.
bool decodeInto(jpeg_decompress_struct& info, ErrorJump& error, const std::uint8_t* data, std::size_t size,
                std::vector<std::uint8_t>& rgb, int& width, int& height) {
    if (setjmp(error.back)) return false;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    if (static_cast<std::int64_t>(info.image_width) * info.image_height > JpegFrameDecoder::mostPixels) return false;
    info.out_color_space = JCS_RGB;
    // Chroma samples repeated rather than interpolated: what the FFmpeg reader showed.
    info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) return false;
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    rgb.resize(rowBytes * static_cast<std::size_t>(height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb.data() + static_cast<std::size_t>(info.output_scanline) * rowBytes;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

bool JpegFrameDecoder::decode(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& rgb, int& width,
                              int& height) {
    if (size == 0) return false;
    jpeg_decompress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpBack;
    error.manager.emit_message = quiet;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = limitScans;
    jpeg_create_decompress(&info);
    info.progress = &progress;
    const bool decoded = decodeInto(info, error, data, size, rgb, width, height);
    jpeg_destroy_decompress(&info);
    return decoded;
}

} // namespace morvik
