#include "render/pictures_ahead.h"

#include <malloc.h>

#include "render/canvas_support.h"
#include "render/picture_store.h"

namespace morvik {

bool decodeRequest(const PictureRequest& request, int pictureSet, wxImage& image) {
    if (!decodePicture(request.path, image, pictureSet)) return false;
    if (request.mirrored) image = image.Mirror(false);
    return true;
}

void returnFreedMemory() { malloc_trim(0); }

PicturesAhead& picturesAhead() {
    static PicturesAhead ahead(decodeRequest);
    return ahead;
}

std::size_t bytesHeld(const PicturesAhead& pictures) {
    std::size_t total = 0;
    pictures.forEachHeld([&total](const wxImage& image) {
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
