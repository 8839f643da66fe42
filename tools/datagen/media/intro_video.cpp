/*
 * Renders the intro with Cairo and encodes it as a video, one frame at a time. The welcome picture
 * is loaded before the output file is opened, so an unreadable picture leaves an existing video
 * untouched. A single surface is repainted for each frame and its pixels go straight to the
 * writer, which has to be finished after the last one.
 */
#include "media/intro_scene.h"
#include "media/media.h"
#include "media/mjpeg_avi_writer.h"

#include <cairo.h>

#include <cstdio>
#include <memory>

namespace datagen {
namespace {

// JPEG quantiser of every frame: 2 is near lossless, 31 very coarse. 5 keeps the flat
// colours clean at a modest size.
constexpr int kQuantiser = 5;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

} // namespace

bool writeIntroVideo(const std::filesystem::path& file, const std::filesystem::path& welcomePng) {
    Surface welcome(cairo_image_surface_create_from_png(welcomePng.string().c_str()));
    // Cairo reports an unreadable file through the status of the returned surface, not through a
    // null pointer.
    if (cairo_surface_status(welcome.get()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "Cannot read the picture '%s' for the intro video\n", welcomePng.string().c_str());
        return false;
    }
    constexpr int side = IntroScene::kSide;
    Surface frame(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
    Context cr(cairo_create(frame.get()));
    // A context takes over the error of its surface, so this one check covers both.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "Cannot draw the intro video\n");
        return false;
    }
    auto writer = MjpegAviWriter::open(file, side, side, IntroScene::kFramesPerSecond, kQuantiser);
    if (!writer) return false;

    // The scene borrows welcome and is declared after it, so it is destroyed first.
    const IntroScene scene(welcome.get());
    for (int i = 0; i < IntroScene::kFrameCount; ++i) {
        scene.paint(cr.get(), i);
        // Cairo may hold back drawing, so flush before reading the pixels directly.
        cairo_surface_flush(frame.get());
        if (!writer->writeFrame(cairo_image_surface_get_data(frame.get()), cairo_image_surface_get_stride(frame.get()))) {
            std::fprintf(stderr, "Cannot encode frame %d of '%s'\n", i, file.string().c_str());
            return false;
        }
    }
    if (!writer->finish()) {
        std::fprintf(stderr, "Cannot finish '%s'\n", file.string().c_str());
        return false;
    }
    return true;
}

} // namespace datagen
