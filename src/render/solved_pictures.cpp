/*
 * Holds a pair of textures through a small state machine that callers drive by polling pair(). The
 * first call starts decoding on a worker; a later call that finds it finished runs upload() on the
 * calling thread and hands out the names. Asking for another kind, folder or set passes through
 * release() and starts again, while Failed lasts until a release, so a pair that did not load is
 * not retried.
 */
#include "render/solved_pictures.h"

#include <utility>
#include <vector>

#include "render/picture_store.h"
#include "render/textures.h"

namespace morvik {

namespace {

std::array<Picture, 2> flashPictures(bool zen) {
    if (zen) return {Picture::ZenSolved0, Picture::ZenSolved1};
    return {Picture::Solved0, Picture::Solved1};
}

PictureRequest requestOf(const std::string& folder, Picture picture) {
    const PictureFile& file = pictureFile(picture);
    return {folder + file.name, file.mirrored};
}

} // namespace

SolvedPictures::SolvedPictures() : decoding(decodeRequest) {}

const std::array<GLuint, 2>* SolvedPictures::pair(bool wantZen, const std::string& commonFolder, int pictureSet) {
    if (held() && (wantZen != zen || commonFolder != folder || pictureSet != set)) release();
    if (state == State::Idle) {
        zen = wantZen;
        folder = commonFolder;
        set = pictureSet;
        std::vector<PictureRequest> requests;
        for (Picture picture : flashPictures(zen)) requests.push_back(requestOf(folder, picture));
        decoding.start(std::move(requests), set);
        state = State::Decoding;
    }
    if (state == State::Decoding && decoding.finished()) upload();
    return state == State::Uploaded ? &names : nullptr;
}

void SolvedPictures::upload() {
    std::array<wxImage, 2> images;
    bool ok = true;
    const std::array<Picture, 2> pictures = flashPictures(zen);
    for (std::size_t k = 0; k < 2 && ok; ++k)
        // A picture that did not decode is read once more here, which says what failed.
        ok = decoding.take(requestOf(folder, pictures[k]), set, images[k]) ||
             loadTablePicture(folder, pictures[k], images[k], set);
    decoding.stop();
    if (ok) {
        glGenTextures(2, names.data());
        // UploadTexture stands left of the && so that the second picture is tried even when the
        // first failed.
        for (std::size_t k = 0; k < 2; ++k) ok = UploadTexture(images[k], names[k], TextureFormat::RGBA) && ok;
        uploads += 2;
    }
    state = ok ? State::Uploaded : State::Failed;
    images = {};
    // The decoded pixels were the largest blocks on the heap.
    returnFreedMemory();
}

void SolvedPictures::release() {
    decoding.stop();
    // After a failed upload the names are still set, so they are tested here rather than the
    // state.
    if (names[0] != 0 || names[1] != 0) glDeleteTextures(2, names.data());
    names = {};
    state = State::Idle;
}

} // namespace morvik
