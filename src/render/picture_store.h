#pragma once

#include <array>
#include <string>
#include <vector>

#include <wx/image.h>

#include "core/cell_picture_loader.h"
#include "core/host.h"
#include "render/pictures_ahead.h"

namespace morvik {

class GameState;

// The pictures of the data set that become textures, in the order of their table.
enum class Picture {
    Tile, YinYang, Bar, Mark0, Mark1, Mark2, Mark3, Mark4, Hidden, ButtonOver, ButtonSelected,
    Solved0, Solved1, ZenSolved0, ZenSolved1, Menu0, Menu1, Stat, StatReset, Bonus, TourBonus,
    TourBonusTotal, MatrixMenu, HintArrow, YyDouble, YyClick, HintSchedule, HintSuccess, Cross,
    HintOver, HintSelected, HintBackground, Undo0, Undo1, Redo0, Redo1,
};
constexpr std::size_t kPictureCount = static_cast<std::size_t>(Picture::Redo1) + 1;

struct PictureFile {
    const char* name;
    bool sizeFolder;  // read from the board size's folder and again at every rebuild
    bool mirrored;    // flipped top to bottom right after loading
    // Shown only when the player asks (the statistics, the bonus and tournament panels, the
    // chooser's highlight, the panel menu's strip, the hint panel) or while a game stands won
    // (the "solved" pictures): read when it is shown, not with the others.
    bool onDemand = false;
};
const PictureFile& pictureFile(Picture picture);
// Tells the player that the picture file `name` does not load ("Problem loading '…'").
void reportPictureProblem(const std::string& name);
// Reads a picture of the table from `folder` (mirrored where the table says so); false, after
// the "Problem loading" message, when it does not load.
bool loadTablePicture(const std::string& folder, Picture picture, wxImage& image, int pictureSet);

// The pictures the game draws, decoded when a texture is to be made of them: the table's
// pictures (`badgeImages`) and the numbered cell pictures of the board size. Once
// the textures hold them the owner releases the pixels; what is needed to decode them again
// (the files' paths) stays, so a size change reads only that size's pictures.
class PictureStore final : public CellPictureLoader {
public:
    // A new list of cell pictures begins. A list naming the same files as the last one (a new
    // game of the same size) decodes nothing: its pictures are known good already.
    void clear() override;
    bool append(const std::string& path) override;

    // Reads the size-folder pictures of the table (unless the pixels of this very folder are
    // still here) and decodes every released cell picture again. False, after the "Problem
    // loading" message, at the first one that does not load.
    bool loadSizePictures(const GameState& game);
    // Reads the common-folder pictures of the table, mirroring those marked, unless their
    // pixels are still here.
    bool loadCommonPictures(const GameState& game);

    // Drops every decoded picture (the textures hold them now) and gives the freed pages back
    // to the system; the cell pictures' paths stay.
    void releasePixels();
    // Bytes of decoded pixels held, for the memory figures and their test.
    std::size_t pixelBytes() const;
    // The paths of the cell pictures of the current list, value 1 first.
    const std::vector<std::string>& cellPicturePaths() const { return cellPaths; }

    const wxImage& operator[](Picture p) const { return badgeImages[static_cast<std::size_t>(p)]; }

    // The set every load of this store reads (see pictureSetFor); the owning window sets it
    // from its content scale before the pictures are read.
    int pictureSet = 1;
    // Told of pictures decoded while an event is handled (the stall log's notes); none: nobody.
    Host* stallNotes = nullptr;

    std::array<wxImage, kPictureCount> badgeImages;
    std::vector<wxImage> cellPictures;

private:
    bool loadTable(const GameState& game, bool sizeFolder);

    std::vector<std::string> cellPaths;
    // The list before the last clear(), reused by append() while the paths agree.
    std::vector<std::string> previousPaths;
    std::vector<wxImage> previousPictures;
    // The size folder whose table pictures are decoded in badgeImages ("" when none), and
    // whether the common ones are.
    std::string sizeFolderRead;
    bool commonPicturesHeld = false;
};

// Loads one picture of the data set (the file type is detected); false when it is not valid.
// File names match without regard to case.
bool loadPicture(const std::string& path, wxImage& image);

// The data set carries every picture twice: as drawn for a desktop at scale 1, and drawn
// again from the same shapes at twice the pixels, named "<name>@2x.<ext>" beside it. A
// canvas shows the set matching its content scale: the 2x one from 1.5 up (drawn smaller
// there, which stays sharp, rather than the 1x one drawn larger).
int pictureSetFor(double contentScale);
// "MV3/1.png" -> "MV3/1@2x.png".
std::string doubleSizePath(const std::string& path);
// Decodes the picture of `path` in the set: the ordinary picture at set 1; at set 2 the 2x
// picture when it decodes, is at least twice the ordinary one's size in its proportions (a
// picture shown larger than its ordinary size may carry more) and has the same channels,
// else the ordinary one. False when the ordinary picture itself does not load. Safe on a
// worker thread once the toolkit's picture handlers are in place.
bool decodePicture(const std::string& path, wxImage& image, int pictureSet);
// The picture decodePicture gives, taken from the pictures decoded ahead when they hold it.
bool loadPicture(const std::string& path, wxImage& image, int pictureSet);

// Badges of the sizes no choice button starts, by file name (the game badge of such a size).
const std::vector<std::string>& sizeOnlyBadgeFiles();
bool isSizeOnlyBadge(const std::string& file);

// Every picture the main window reads for the board size of `game` when it opens, as the
// paths its loads name them: the background, the cell pictures, the table's pictures (but
// those shown on demand) and the font. The set is the one the window's store will read.
std::vector<PictureRequest> mainWindowPictures(const GameState& game);
// The pictures of a board size's own folder that the main window reads for that size: the
// background, the cell pictures and the table's size-folder pictures.
std::vector<PictureRequest> sizeFolderPictures(const std::string& sizeFolder);

} // namespace morvik
