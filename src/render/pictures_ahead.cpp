/*
 * Decodes pictures, mirrored where asked, and connects the loaders to one shared store of pictures
 * decoded ahead. decodeMainWindowPicturesAhead starts that store on the main window's list, with
 * decodeRequest as its decoder. loadMirroredPicture takes from the store first and otherwise runs
 * the same decodeRequest, so both ways give the same orientation.
 */
#include "render/pictures_ahead.h"

#include <malloc.h>

#include <algorithm>

#include "render/canvas_support.h"
#include "render/picture_store.h"

namespace morvik {

bool decodeRequest(const PictureRequest& request, int pictureSet, wxImage& image) {
    if (!decodePicture(request.path, image, pictureSet)) return false;
    if (request.mirrored) flipTopToBottom(image);
    return true;
}

namespace {

void swapRows(unsigned char* pixels, std::size_t rowBytes, int height) {
    // With height 3, rows 0 and 2 change places and row 1 stays; heights 0 and 1 do nothing.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        unsigned char* a = pixels + std::size_t(top) * rowBytes;
        std::swap_ranges(a, a + rowBytes, pixels + std::size_t(bottom) * rowBytes);
    }
}

} // namespace

void flipTopToBottom(wxImage& image) {
    if (!image.IsOk()) return;
    const int width = image.GetWidth(), height = image.GetHeight();
    // The toolkit shares pixels between copies of a picture: this one gets its own first (a
    // picture just decoded has them already).
    image.UnShare();
    // Fetched only after UnShare, since the pointer from before could lead to pixels that other
    // copies still use.
    unsigned char* data = image.GetData();
    swapRows(data, std::size_t(width) * 3, height);
    // Alpha is a separate plane of one byte per pixel and must be flipped along with the colours.
    if (image.HasAlpha()) swapRows(image.GetAlpha(), std::size_t(width), height);
}

void returnFreedMemory() { malloc_trim(0); }

PicturesAhead& picturesAhead() {
    static PicturesAhead ahead(decodeRequest);
    return ahead;
}

std::size_t bytesHeld(const PicturesAhead& pictures) {
    std::size_t total = 0;
    pictures.forEachHeld([&total](const wxImage& image) {
        // An invalid image has no size to ask for and adds nothing.
        if (image.IsOk())
            total += std::size_t(image.GetWidth()) * std::size_t(image.GetHeight()) * (image.HasAlpha() ? 4 : 3);
    });
    return total;
}

void decodeMainWindowPicturesAhead(const GameState& game, std::function<void()> whenDone) {
    picturesAhead().start(mainWindowPictures(game), pictureSetFor(desktopScale()), std::move(whenDone));
}

bool loadMirroredPicture(const std::string& path, wxImage& image, int pictureSet) {
    if (picturesAhead().take({path, true}, pictureSet, image)) return true;
    return decodeRequest({path, true}, pictureSet, image);
}

} // namespace morvik
