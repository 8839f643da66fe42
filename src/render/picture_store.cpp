#include "render/picture_store.h"

#include <algorithm>

#include <wx/log.h>

#include "core/file_lookup.h"
#include "core/game_state.h"
#include "render/game_message.h"
#include "render/pictures_ahead.h"

namespace morvik {

namespace {

const std::array<PictureFile, kPictureCount> kTable = {{
    {"t1.png", true, false},
    {"yyng.png", true, false},
    {"bar.png", true, false},
    {"mark0.png", true, false},
    {"mark1.png", true, false},
    {"mark2.png", true, false},
    {"mark3.png", true, false},
    {"mark4.png", true, false},
    {"hidden.png", true, false},
    {"button_over.png", true, false},
    {"button_selected.png", true, false},
    {"EQ0.png", false, false, true},
    {"EQ1.png", false, false, true},
    {"ZenEQ0.png", false, false, true},
    {"ZenEQ1.png", false, false, true},
    {"menuBG0.png", false, true, true},
    {"menuBG1.png", false, true, true},
    {"stat.png", false, true, true},
    {"stat-reset.png", false, true, true},
    {"bonus.png", false, true, true},
    {"tour-bonus.png", false, true, true},
    {"tour-bonus-total.png", false, true, true},
    {"MatrixMenu.png", false, true, true},
    {"hintarrow.png", false, false},
    {"hint-yy-double.png", false, false},
    {"hint-yy-click.png", false, false},
    {"hint-schedule.png", false, false},
    {"hint-Success.png", false, false},
    {"cross.png", false, false},
    {"hint-over.png", false, true},
    {"hint-selected.png", false, true},
    {"hintBG.png", false, false, true},
    {"undo0.png", false, false},
    {"undo1.png", false, false},
    {"redo0.png", false, false},
    {"Redo1.png", false, false},
}};

} // namespace

void reportPictureProblem(const std::string& name) { showGameMessage("Problem loading '" + name + "'"); }

const PictureFile& pictureFile(Picture picture) { return kTable[static_cast<std::size_t>(picture)]; }

bool loadTablePicture(const std::string& folder, Picture picture, wxImage& image, int pictureSet) {
    const PictureFile& file = pictureFile(picture);
    const std::string path = folder + file.name;
    if (file.mirrored ? loadMirroredPicture(path, image, pictureSet) : loadPicture(path, image, pictureSet)) return true;
    reportPictureProblem(file.name);
    return false;
}

bool loadPicture(const std::string& path, wxImage& image) {
    // The game reports a picture that does not load in its own words; the toolkit stays quiet.
    wxLogNull quiet;
    image = wxImage();
    return image.LoadFile(wxString::FromUTF8(resolvePath(path)), wxBITMAP_TYPE_ANY) && image.IsOk();
}

int pictureSetFor(double contentScale) { return contentScale >= 1.5 ? 2 : 1; }

std::string doubleSizePath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::size_t at = hasExtension ? dot : path.size();
    return path.substr(0, at) + "@2x" + path.substr(at);
}

bool loadPicture(const std::string& path, wxImage& image, int pictureSet) {
    if (picturesAhead().take({path}, pictureSet, image)) return true;
    return decodePicture(path, image, pictureSet);
}

bool decodePicture(const std::string& path, wxImage& image, int pictureSet) {
    if (!loadPicture(path, image)) return false;
    if (pictureSet != 2) return true;
    wxImage twice;
    // A 2x picture that is missing, broken or drawn for another layout leaves the ordinary
    // one in place: the game looks softer, never wrong.
    if (!loadPicture(doubleSizePath(path), twice)) return true;
    const long w = image.GetWidth(), h = image.GetHeight(), w2 = twice.GetWidth(), h2 = twice.GetHeight();
    if (w2 < 2 * w || h2 < 2 * h || w2 * h != h2 * w) return true;
    if (twice.HasAlpha() != image.HasAlpha()) return true;
    image = std::move(twice);
    return true;
}

const std::vector<std::string>& sizeOnlyBadgeFiles() {
    // Older data sets lack them; the game badge then shows the size-3 picture of the same game.
    static const std::vector<std::string> files = {"11b.png", "11h.png", "11f.png", "11z.png", "11T.png",
                                                   "13b.png", "13h.png", "13f.png", "13z.png", "13T.png"};
    return files;
}

bool isSizeOnlyBadge(const std::string& file) {
    const std::vector<std::string>& files = sizeOnlyBadgeFiles();
    return std::find(files.begin(), files.end(), file) != files.end();
}

std::vector<PictureRequest> sizeFolderPictures(const std::string& sizeFolder) {
    std::vector<PictureRequest> paths = {{sizeFolder + "background.png", true}};
    for (const std::string& path : cellPictureFiles(sizeFolder)) paths.push_back({path});
    for (const PictureFile& file : kTable)
        if (file.sizeFolder) paths.push_back({sizeFolder + file.name, file.mirrored});
    return paths;
}

std::vector<PictureRequest> mainWindowPictures(const GameState& game) {
    const std::string common = game.dataPath(true);
    std::vector<PictureRequest> paths = sizeFolderPictures(game.dataPath(false));
    for (const PictureFile& file : kTable)
        if (!file.sizeFolder && !file.onDemand) paths.push_back({common + file.name, file.mirrored});
    paths.push_back({common + "font.png"});
    return paths;
}

void PictureStore::clear() {
    previousPaths = std::move(cellPaths);
    previousPictures = std::move(cellPictures);
    cellPaths.clear();
    cellPictures.clear();
}

bool PictureStore::append(const std::string& path) {
    const std::size_t k = cellPaths.size();
    if (k < previousPaths.size() && previousPaths[k] == path && k < previousPictures.size()) {
        // Decoded (and found good) for the list before; its pixels may be released already.
        cellPaths.push_back(path);
        cellPictures.push_back(std::move(previousPictures[k]));
        return true;
    }
    // The lists part here: nothing further of the old one is reused.
    previousPaths.clear();
    previousPictures.clear();
    if (stallNotes) stallNotes->noteStall("cell pictures");
    wxImage image;
    if (!loadPicture(path, image, pictureSet)) return false;
    cellPaths.push_back(path);
    cellPictures.push_back(std::move(image));
    return true;
}

void PictureStore::releasePixels() {
    for (wxImage& image : badgeImages) image = wxImage();
    for (wxImage& image : cellPictures) image = wxImage();
    previousPictures.clear();
    previousPaths.clear();
    sizeFolderRead.clear();
    commonPicturesHeld = false;
    // The decoded pictures were the largest blocks on the heap; once they are freed, the
    // allocator keeps their pages (dirty, counted against the game) unless told to give back
    // the free pages between the blocks still in use.
    returnFreedMemory();
}

std::size_t PictureStore::pixelBytes() const {
    auto bytes = [](const wxImage& image) -> std::size_t {
        if (!image.IsOk()) return 0;
        const std::size_t pixels = std::size_t(image.GetWidth()) * std::size_t(image.GetHeight());
        return pixels * (image.HasAlpha() ? 4 : 3);
    };
    std::size_t total = 0;
    for (const wxImage& image : badgeImages) total += bytes(image);
    for (const wxImage& image : cellPictures) total += bytes(image);
    for (const wxImage& image : previousPictures) total += bytes(image);
    return total;
}

bool PictureStore::loadTable(const GameState& game, bool sizeFolder) {
    const std::string folder = game.dataPath(!sizeFolder);
    for (std::size_t k = 0; k < kPictureCount; ++k) {
        const PictureFile& file = kTable[k];
        if (file.sizeFolder != sizeFolder || file.onDemand) continue;
        if (!loadTablePicture(folder, static_cast<Picture>(k), badgeImages[k], pictureSet)) return false;
    }
    return true;
}

bool PictureStore::loadSizePictures(const GameState& game) {
    // Cell pictures released after an upload are decoded again from their files; they were
    // good when the list was made.
    for (std::size_t k = 0; k < cellPictures.size(); ++k)
        if (!cellPictures[k].IsOk()) loadPicture(cellPaths[k], cellPictures[k], pictureSet);
    const std::string folder = game.dataPath(false);
    if (sizeFolderRead == folder) return true;
    if (stallNotes) stallNotes->noteStall("size pictures");
    if (!loadTable(game, true)) return false;
    sizeFolderRead = folder;
    return true;
}

bool PictureStore::loadCommonPictures(const GameState& game) {
    // The board canvas and the panel canvas both ask before their first upload; the second
    // finds the pixels still here.
    if (commonPicturesHeld) return true;
    commonPicturesHeld = loadTable(game, false);
    return commonPicturesHeld;
}

} // namespace morvik
