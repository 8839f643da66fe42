#pragma once

#include <wx/frame.h>

#include "render/gl_win.h"
#include "render/picture_store.h"

namespace morvik {

class GameState;

// A plain top-level window holding the board canvas, titled "Morvik Game". It reads the
// pictures the canvas uploads (the job of the main window's panel canvas once that exists)
// and lends the game state its cell-picture loader while it lives.
class BoardFrame final : public wxFrame, private BoardPictureSource {
public:
    BoardFrame(GameState& game, hint::HintSlot& hints);
    ~BoardFrame() override;

    // The canvas covers the whole window: drawing the window again means drawing the board
    // again at its next frame (the per-frame update's own requests are ignored there).
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    void Update() override;

    GLWin* canvas() const { return board; }
    PictureStore& pictureStore() { return pictures; }

private:
    // BoardPictureSource: the size folder's pictures and, once per run, the common ones; the
    // canvas is the only one drawing them, so once uploaded the pixels go.
    void readPictures() override;
    void texturesBuilt() override { pictures.releasePixels(); }

    GameState& game;
    PictureStore pictures;
    GLWin* board = nullptr;
    bool commonPicturesRead = false;
};

} // namespace morvik
