#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <wx/image.h>

#include "core/game_state.h"
#include "render/picture_store.h"

namespace morvik {

enum class TextureFormat { RGB, RGBA };

// Uploads one picture into the texture `name` of the current context (linear filtering, repeat
// wrapping, no mipmaps). False for an invalid picture, an RGBA upload of a picture without an
// alpha channel, or a GL error.
bool UploadTexture(const wxImage& image, GLuint name, TextureFormat format);

// The board canvas' textures, names in its own context.
struct BoardTextures {
    std::vector<GLuint> cellTextures;  // [0] the tile, [v] the picture of cell value v
    std::array<GLuint, 5> markTextures{};
    GLuint hiddenTexture = 0;
    std::array<GLuint, 2> solvedTextures{};
    std::array<GLuint, 2> zenSolvedTextures{};
    GLuint hintArrowTexture = 0;
    GLuint crossTexture = 0;
    GLuint yyDoubleTexture = 0, yyClickTexture = 0;
    // The free cell's picture lives in the context's default texture object: no name is made.
    GLuint yinYangTexture = 0;

    // Deletes every name made by BuildTextures (in the current context).
    void release();
};

// Deletes the board canvas' old names, makes fresh ones and uploads the pictures into them.
bool BuildTextures(BoardTextures& textures, const PictureStore& pictures);

// The panel canvas' textures, names in its own context.
struct PanelTextures {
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
    std::map<int, GLuint> badgeTextures;  // by button id
    // Every badge that loaded by its file name, the sizes without a button of their own too;
    // the names are shared with badgeTextures.
    std::map<std::string, GLuint> badgeTexturesByFile;

    wxImage background;       // the picture the main window hands over, drawn behind everything
    bool firstRunDone = false;
    bool texturesLoaded = false;
};

// The panel canvas' load and upload: re-reads the size folder's pictures (and, on the first
// run, the common ones and the badges) into `pictures`, then uploads everything.
bool LoadPanelTextures(PanelTextures& textures, PictureStore& pictures, const GameState& game);

// Reads the badge pictures and uploads each into a texture of its own, by button id and by
// file name; then the badges of the sizes that no button names, each only if it loads.
bool LoadBadgeTextures(PanelTextures& textures, PictureStore& pictures, const GameState& game);

} // namespace morvik
