#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <wx/image.h>

#include "core/host.h"
#include "render/picture_store.h"

namespace morvik {

class GameState;

// GreyAlpha keeps a picture drawn in shades of grey (the font) as grey and alpha: half the
// memory of RGBA, drawn the same. Its grey is the picture's red.
enum class TextureFormat { RGB, RGBA, GreyAlpha };

// Uploads one picture into the texture `name` of the current context (linear filtering, repeat
// wrapping, no mipmaps). False for an invalid picture, an RGBA or GreyAlpha upload of a picture
// without an alpha channel, or a GL error.
bool UploadTexture(const wxImage& image, GLuint name, TextureFormat format);
// Whether every pixel of the picture is a shade of grey (red, green and blue alike).
bool isGreyPicture(const wxImage& image);

// The board canvas' textures, names of its context (and of every context sharing with it).
struct BoardTextures {
    std::vector<GLuint> cellTextures;  // [0] the tile, [v] the picture of cell value v
    std::array<GLuint, 5> markTextures{};
    GLuint hiddenTexture = 0;
    GLuint hintArrowTexture = 0;
    GLuint crossTexture = 0;
    GLuint yyDoubleTexture = 0, yyClickTexture = 0;
    GLuint yinYangTexture = 0;

    // The size folder whose pictures the size textures hold ("" before the first build), and
    // whether the common pictures are uploaded: they do not change with the size.
    std::string sizeFolder;
    bool commonBuilt = false;
    // Pictures uploaded so far (a new game of the same size adds none).
    std::uint64_t uploads = 0;

    // Whether the textures hold the pictures of this size folder, `cells` cell pictures.
    bool holds(const std::string& folder, std::size_t cells) const {
        return commonBuilt && sizeFolder == folder && cellTextures.size() == cells + 1;
    }
    // Deletes every name made by BuildTextures (in the current context).
    void release();
};

// Makes the board canvas' textures for the pictures of `sizeFolder`: the common pictures on
// the first build only, the size folder's pictures afresh (the old names deleted).
bool BuildTextures(BoardTextures& textures, const PictureStore& pictures, const std::string& sizeFolder = "");

// The panel canvas' textures, names in its own context. The pictures the board shows too (cells,
// marks, the hidden tile, the cross, the free cell) are the board's own names when the panel's
// context shares the board's (`board` set): uploaded once, deleted only by the board.
struct PanelTextures {
    const BoardTextures* board = nullptr;

    std::vector<GLuint> panelCellTextures;
    GLuint barTexture = 0;
    std::array<GLuint, 5> panelMarkTextures{};
    GLuint panelHiddenTexture = 0;
    GLuint buttonOverTexture = 0, buttonSelectedTexture = 0;
    GLuint backgroundTexture = 0, yinYangTexture = 0;  // the master window's
    std::array<GLuint, 2> hintButtonTextures{};
    GLuint hintBackgroundTexture = 0;
    GLuint panelCrossTexture = 0;
    std::array<GLuint, 2> hintStepTextures{};
    std::array<GLuint, 2> menuTextures{};
    GLuint statTexture = 0, statResetTexture = 0;
    std::array<GLuint, 3> bonusTextures{};
    GLuint matrixMenuTexture = 0;
    std::array<GLuint, 2> undoTextures{}, redoTextures{};
    // The game badges read so far, by file name: each is read and uploaded by badgeOnFirstUse
    // the first time the game it names is played (0 for one that did not load).
    std::map<std::string, GLuint> badgeTexturesByFile;

    // The picture the main window hands over, drawn behind everything: uploaded by the next
    // load (or uploadBackground) and then dropped; its size stays.
    wxImage background;
    wxSize backgroundSize;
    bool firstRunDone = false;
    bool texturesLoaded = false;
    // The next step of a first load under way (see LoadPanelTexturesStep); 0 when none is.
    int firstLoadStep = 0;
    // The names of the pictures shown only on the player's demand (see PictureFile::onDemand),
    // made with the others; each picture is read and uploaded by pictureOnFirstUse the first
    // time it is drawn. With the folder and the set to read them from.
    std::map<GLuint, Picture> onFirstUse;
    std::string commonFolder;
    int pictureSet = 1;
    // Told of a picture read on first use (the stall log's note); none: nobody is told.
    Host* stallNotes = nullptr;
    // The size folder the size pictures were uploaded from, and the one a load reads from.
    std::string sizeFolder, folderBeingLoaded;
    std::uint64_t uploads = 0;
};

// Uploads the background picture handed over, if any, and drops its pixels. False when there
// is neither a new picture nor an uploaded one, or the upload fails.
bool UploadBackground(PanelTextures& textures);

// The panel canvas' load and upload: reads the size folder's pictures (and, on the first run,
// the common ones) into `pictures` where they are not decoded yet, then uploads
// the size folder's pictures (and, on the first run, the others).
bool LoadPanelTextures(PanelTextures& textures, PictureStore& pictures, const GameState& game);

// The texture `name`, its picture read and uploaded now if it is one shown on demand and not
// uploaded yet. A picture that does not load is reported once and leaves the texture empty.
GLuint pictureOnFirstUse(PanelTextures& textures, GLuint name);

enum class PanelLoadStep { More, Done, Failed };
// The same load a step a call, so that the window's first load (some forty pictures, about
// 50 ms) keeps no turn of the main loop long: the pictures read, then the background, then the
// rest. More until the last step; a later load goes in one call.
PanelLoadStep LoadPanelTexturesStep(PanelTextures& textures, PictureStore& pictures, const GameState& game);

// The texture of the game badge `file` (only one shows at a time), read from the common folder
// and uploaded the first time it is asked for. 0 for one that does not load: reported once,
// except the badge of a size no choice button starts, which older data sets lack.
GLuint badgeOnFirstUse(PanelTextures& textures, const std::string& file);

} // namespace morvik
