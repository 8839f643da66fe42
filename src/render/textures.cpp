#include "render/textures.h"

#include <vector>

#include "core/game_state.h"
#include "render/game_message.h"

namespace morvik {

namespace {

// The first `Colours` colour channels of each pixel followed by its alpha, as GL takes them.
template <std::size_t Colours> std::vector<unsigned char> withAlpha(const wxImage& image) {
    const unsigned char* rgb = image.GetData();
    // The caller must have checked HasAlpha: the loop reads one alpha byte per pixel without a
    // test.
    const unsigned char* alpha = image.GetAlpha();
    const std::size_t pixels = std::size_t(image.GetWidth()) * std::size_t(image.GetHeight());
    std::vector<unsigned char> out(pixels * (Colours + 1));
    for (std::size_t p = 0; p < pixels; ++p) {
        // With Colours = 1, pixel 2 puts its red, rgb[6], at out[4] and its alpha at out[5]; with
        // Colours = 3 it fills out[8] to out[11].
        for (std::size_t c = 0; c < Colours; ++c) out[(Colours + 1) * p + c] = rgb[3 * p + c];
        out[(Colours + 1) * p + Colours] = alpha[p];
    }
    return out;
}

} // namespace

bool UploadTexture(const wxImage& image, GLuint name, TextureFormat format) {
    if (!image.IsOk()) return false;
    glBindTexture(GL_TEXTURE_2D, name);
    // wxImage rows are packed without padding. Under GL's default alignment of 4 an RGB row 5
    // pixels wide, 15 bytes, would be read as 16 and the picture would come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int w = image.GetWidth(), h = image.GetHeight();
    const unsigned char* data = nullptr;
    // Declared outside the branches because data points into it until glTexImage2D has copied the
    // pixels.
    std::vector<unsigned char> withAlphaPixels;
    GLenum glFormat = GL_RGB;
    GLint stored = GL_RGBA;
    // RGB needs no alpha channel and sends the image's own buffer; the other formats interleave a
    // new one, since wxImage keeps colour and alpha apart.
    if (format == TextureFormat::RGB) {
        data = image.GetData();
    } else if (!image.HasAlpha()) {
        return false;
    } else if (format == TextureFormat::GreyAlpha) {
        withAlphaPixels = withAlpha<1>(image);
        data = withAlphaPixels.data();
        glFormat = GL_LUMINANCE_ALPHA;
        stored = GL_LUMINANCE8_ALPHA8;
    } else {
        withAlphaPixels = withAlpha<3>(image);
        data = withAlphaPixels.data();
        glFormat = GL_RGBA;
    }
    if (!data) {
        showGameMessage("Texture Images are not OK, data: NULL,\n did you forget transparency?");
        return false;
    }
    // Errors left behind by earlier drawing are not this upload's.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, stored, w, h, 0, glFormat, GL_UNSIGNED_BYTE, data);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return glGetError() == GL_NO_ERROR;
}

bool isGreyPicture(const wxImage& image) {
    if (!image.IsOk()) return false;
    const unsigned char* rgb = image.GetData();
    const std::size_t pixels = std::size_t(image.GetWidth()) * std::size_t(image.GetHeight());
    for (std::size_t p = 0; p < pixels; ++p)
        if (rgb[3 * p] != rgb[3 * p + 1] || rgb[3 * p] != rgb[3 * p + 2]) return false;
    return true;
}

namespace {

// GL ignores the name 0 when deleting, so unset entries may be passed; zeroing the entries
// afterwards makes a second call harmless.
void deleteNames(GLuint* names, std::size_t count) {
    if (count) glDeleteTextures(static_cast<GLsizei>(count), names);
    for (std::size_t k = 0; k < count; ++k) names[k] = 0;
}
void deleteName(GLuint& name) { deleteNames(&name, 1); }

// Overwrites the entries without deleting what they held, so live names have to go through
// deleteNames first.
void makeNames(GLuint* names, std::size_t count) {
    if (count) glGenTextures(static_cast<GLsizei>(count), names);
}
void makeName(GLuint& name) { makeNames(&name, 1); }

template <std::size_t N> void deleteNames(std::array<GLuint, N>& names) { deleteNames(names.data(), N); }
template <std::size_t N> void makeNames(std::array<GLuint, N>& names) { makeNames(names.data(), N); }

// Runs the uploads in order and stops at the first failure.
class Uploads {
public:
    explicit Uploads(const PictureStore& store) : pictures(store) {}
    Uploads& add(Picture p, GLuint name, TextureFormat format = TextureFormat::RGBA) {
        return add(pictures[p], name, format);
    }
    Uploads& add(const wxImage& image, GLuint name, TextureFormat format = TextureFormat::RGBA) {
        if (ok) ok = UploadTexture(image, name, format);
        ++count;
        return *this;
    }
    Uploads& cells(const std::vector<GLuint>& names) {
        // Entry 0 is the tile, which callers add themselves. With 9 cell pictures and 10 names v
        // runs from 1 to 9, and value 9 takes cellPictures[8]; the shorter of the two vectors ends
        // the loop.
        for (std::size_t v = 1; v < names.size() && v <= pictures.cellPictures.size(); ++v)
            add(pictures.cellPictures[v - 1], names[v]);
        return *this;
    }
    bool ok = true;
    std::uint64_t count = 0;

private:
    const PictureStore& pictures;
};

} // namespace

void BoardTextures::release() {
    deleteNames(cellTextures.data(), cellTextures.size());
    deleteNames(markTextures);
    deleteName(hiddenTexture);
    deleteName(yinYangTexture);
    deleteName(hintArrowTexture);
    deleteName(yyDoubleTexture);
    deleteName(yyClickTexture);
    deleteName(crossTexture);
    sizeFolder.clear();
    commonBuilt = false;
}

bool BuildTextures(BoardTextures& t, const PictureStore& pictures, const std::string& sizeFolder) {
    Uploads up(pictures);
    if (!t.commonBuilt) {
        makeName(t.hintArrowTexture);
        makeName(t.yyDoubleTexture);
        makeName(t.yyClickTexture);
        makeName(t.crossTexture);
        up.add(Picture::HintArrow, t.hintArrowTexture);
        up.add(Picture::YyDouble, t.yyDoubleTexture).add(Picture::YyClick, t.yyClickTexture);
        up.add(Picture::Cross, t.crossTexture);
        // The same Uploads goes on below, so a common picture that failed also keeps the size's
        // pictures from being uploaded.
        t.commonBuilt = up.ok;
    }
    // The size's pictures get fresh names: a texture of another size never shows in between.
    deleteNames(t.cellTextures.data(), t.cellTextures.size());
    deleteNames(t.markTextures);
    deleteName(t.hiddenTexture);
    deleteName(t.yinYangTexture);
    // The folder is named again only after every upload succeeded; until then holds() is false for
    // any named folder.
    t.sizeFolder.clear();
    // One entry more than there are cell pictures, for the tile at 0: 9 pictures give 10 names,
    // the size holds() compares with cells + 1.
    t.cellTextures.assign(pictures.cellPictures.size() + 1, 0);
    makeNames(t.cellTextures.data(), t.cellTextures.size());
    makeNames(t.markTextures);
    makeName(t.hiddenTexture);
    makeName(t.yinYangTexture);
    // Relies on the five mark pictures standing one after another in Picture, starting at Mark0.
    for (int k = 0; k < 5; ++k) up.add(static_cast<Picture>(int(Picture::Mark0) + k), t.markTextures[k]);
    up.add(Picture::Hidden, t.hiddenTexture, TextureFormat::RGB);
    up.add(Picture::Tile, t.cellTextures[0], TextureFormat::RGB);
    up.add(Picture::YinYang, t.yinYangTexture);
    up.cells(t.cellTextures);
    t.uploads += up.count;
    if (up.ok) t.sizeFolder = sizeFolder;
    return up.ok;
}

GLuint badgeOnFirstUse(PanelTextures& t, const std::string& file) {
    const auto known = t.badgeTexturesByFile.find(file);
    // A file that failed stays in the map as 0, so this returns 0 for it without reading the disk
    // again.
    if (known != t.badgeTexturesByFile.end()) return known->second;
    // Asked for once, loaded or not.
    GLuint& name = t.badgeTexturesByFile[file];
    wxImage image;
    if (!loadPicture(t.commonFolder + file, image, t.pictureSet)) {
        if (!isSizeOnlyBadge(file)) reportPictureProblem(file);
        return 0;
    }
    makeName(name);
    ++t.uploads;
    // name refers to the map's entry, so deleteName also records the failure there as 0.
    if (!UploadTexture(image, name, TextureFormat::RGBA)) deleteName(name);
    return name;
}

bool UploadBackground(PanelTextures& t) {
    // With no new picture handed over, the texture of an earlier load serves and counts as
    // success.
    if (!t.background.IsOk()) return t.backgroundTexture != 0;
    if (!t.backgroundTexture) makeName(t.backgroundTexture);
    const bool ok = UploadTexture(t.background, t.backgroundTexture, TextureFormat::RGB);
    ++t.uploads;
    t.backgroundSize = t.background.GetSize();
    // The texture holds it now; the window keeps no copy of the pixels.
    t.background = wxImage();
    return ok;
}

namespace {

// The first part of a load: fresh names and the pictures read. False at a picture that does
// not load.
bool startPanelLoad(PanelTextures& t, PictureStore& pictures, const GameState& game) {
    const bool shared = t.board != nullptr;
    // Marked as not loaded before anything can fail; only finishPanelLoad sets these again.
    t.texturesLoaded = false;
    t.sizeFolder.clear();
    t.folderBeingLoaded = game.dataPath(false);
    // Shared names belong to the board: deleting them here would take the textures from its canvas
    // too.
    if (!shared) {
        deleteNames(t.panelCellTextures.data(), t.panelCellTextures.size());
        deleteNames(t.panelMarkTextures);
        deleteName(t.panelHiddenTexture);
        deleteName(t.yinYangTexture);
    }
    deleteName(t.barTexture);
    deleteName(t.buttonOverTexture);
    deleteName(t.buttonSelectedTexture);
    makeName(t.barTexture);
    makeName(t.buttonOverTexture);
    makeName(t.buttonSelectedTexture);
    if (shared) {
        // Copies of the names as they are now. BuildTextures replaces the board's size names, so
        // the panel has to load again after a board rebuild.
        t.panelCellTextures = t.board->cellTextures;
        t.panelMarkTextures = t.board->markTextures;
        t.panelHiddenTexture = t.board->hiddenTexture;
        t.yinYangTexture = t.board->yinYangTexture;
    } else {
        t.panelCellTextures.assign(pictures.cellPictures.size() + 1, 0);
        makeNames(t.panelCellTextures.data(), t.panelCellTextures.size());
        makeNames(t.panelMarkTextures);
        makeName(t.panelHiddenTexture);
        makeName(t.yinYangTexture);
    }

    const bool firstRun = !t.firstRunDone;
    if (firstRun) {
        makeNames(t.hintButtonTextures);
        makeName(t.hintBackgroundTexture);
        if (shared) t.panelCrossTexture = t.board->crossTexture;
        else makeName(t.panelCrossTexture);
        makeNames(t.hintStepTextures);
        makeNames(t.menuTextures);
        makeName(t.statTexture);
        makeName(t.statResetTexture);
        makeNames(t.bonusTextures);
        makeName(t.matrixMenuTexture);
        makeNames(t.undoTextures);
        makeNames(t.redoTextures);
    }
    if (!pictures.loadSizePictures(game)) return false;
    if (firstRun && !pictures.loadCommonPictures(game)) return false;
    return true;
}

// The last part: every picture read but the background uploaded.
bool finishPanelLoad(PanelTextures& t, const PictureStore& pictures, const GameState& game) {
    const bool shared = t.board != nullptr;
    const bool firstRun = !t.firstRunDone;
    Uploads up(pictures);
    up.add(Picture::Bar, t.barTexture);
    up.add(Picture::ButtonOver, t.buttonOverTexture).add(Picture::ButtonSelected, t.buttonSelectedTexture);
    if (!shared) {
        for (int k = 0; k < 5; ++k)
            up.add(static_cast<Picture>(int(Picture::Mark0) + k), t.panelMarkTextures[k]);
        up.add(Picture::Hidden, t.panelHiddenTexture, TextureFormat::RGB);
        up.add(Picture::Tile, t.panelCellTextures[0], TextureFormat::RGB);
        up.add(Picture::YinYang, t.yinYangTexture);
        up.cells(t.panelCellTextures);
    }
    // The common pictures do not change with the size: uploaded once.
    if (firstRun) {
        up.add(Picture::HintOver, t.hintButtonTextures[0]).add(Picture::HintSelected, t.hintButtonTextures[1]);
        if (!shared) up.add(Picture::Cross, t.panelCrossTexture);
        up.add(Picture::HintSchedule, t.hintStepTextures[0]).add(Picture::HintSuccess, t.hintStepTextures[1]);
        // The names serve as keys and must have been made by startPanelLoad: entries still 0 would
        // collapse into one.
        t.onFirstUse = {{t.statTexture, Picture::Stat},       {t.statResetTexture, Picture::StatReset},
                        {t.bonusTextures[0], Picture::Bonus}, {t.bonusTextures[1], Picture::TourBonus},
                        {t.bonusTextures[2], Picture::TourBonusTotal}, {t.matrixMenuTexture, Picture::MatrixMenu},
                        {t.menuTextures[0], Picture::Menu0},  {t.menuTextures[1], Picture::Menu1},
                        {t.hintBackgroundTexture, Picture::HintBackground}};
        // Kept for pictureOnFirstUse and badgeOnFirstUse, which read their files after this load
        // and without the store.
        t.commonFolder = game.dataPath(true);
        t.pictureSet = pictures.pictureSet;
        up.add(Picture::Undo0, t.undoTextures[0]).add(Picture::Undo1, t.undoTextures[1]);
        up.add(Picture::Redo0, t.redoTextures[0]).add(Picture::Redo1, t.redoTextures[1]);
    }
    t.uploads += up.count;
    if (!up.ok) return false;
    t.firstRunDone = true;
    t.texturesLoaded = true;
    // The folder the pictures were read from: a size changed between the steps shows as stale.
    t.sizeFolder = t.folderBeingLoaded;
    return true;
}

} // namespace

GLuint pictureOnFirstUse(PanelTextures& t, GLuint name) {
    const auto pending = t.onFirstUse.find(name);
    if (pending == t.onFirstUse.end()) return name;
    const Picture picture = pending->second;
    t.onFirstUse.erase(pending);
    if (t.stallNotes) t.stallNotes->noteStall("picture on first use");
    wxImage image;
    if (!loadTablePicture(t.commonFolder, picture, image, t.pictureSet)) return name;
    ++t.uploads;
    UploadTexture(image, name, TextureFormat::RGBA);
    return name;
}

bool LoadPanelTextures(PanelTextures& t, PictureStore& pictures, const GameState& game) {
    // Drops a stepped load under way; this one starts from the beginning.
    t.firstLoadStep = 0;
    return startPanelLoad(t, pictures, game) && UploadBackground(t) && finishPanelLoad(t, pictures, game);
}

PanelLoadStep LoadPanelTexturesStep(PanelTextures& t, PictureStore& pictures, const GameState& game) {
    // A later load (a size change) has only the size's pictures to upload: it goes whole.
    if (t.firstRunDone) return LoadPanelTextures(t, pictures, game) ? PanelLoadStep::Done : PanelLoadStep::Failed;
    const int step = t.firstLoadStep;
    // Reset first, so that a failure starts the next call at step 0. On success three calls run
    // steps 0, 1 and 2: the first two leave 1 and 2 here and return More, the third returns Done.
    t.firstLoadStep = 0;
    bool ok = false;
    switch (step) {
    case 0: ok = startPanelLoad(t, pictures, game); break;
    case 1: ok = UploadBackground(t); break;
    default: return finishPanelLoad(t, pictures, game) ? PanelLoadStep::Done : PanelLoadStep::Failed;
    }
    if (!ok) return PanelLoadStep::Failed;
    t.firstLoadStep = step + 1;
    return PanelLoadStep::More;
}

} // namespace morvik
