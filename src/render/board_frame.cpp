#include "render/board_frame.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/sizer.h>

#include "core/game_state.h"
#include "render/canvas_support.h"

namespace morvik {

namespace {

// A square board as large as comfortably fits the screen.
int boardSide() {
    const wxRect area = wxGetClientDisplayRect();
    return std::clamp(std::min(area.width, area.height) * 7 / 10, 300, 900);
}

} // namespace

BoardFrame::BoardFrame(GameState& state, hint::HintSlot& hints)
    : wxFrame(nullptr, wxID_ANY, "Morvik Game", wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE),
      game(state) {
    game.cellPictureLoader = &pictures;
    pictures.pictureSet = pictureSetFor(pixelScale(this));
    game.loadCellPictures();

    board = new GLWin(this, game, hints, pictures, *this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(board, 1, wxEXPAND);
    SetSizer(sizer);
    const int side = boardSide();
    SetClientSize(side, side);
    SetMinClientSize(wxSize(150, 150));
    Centre();
}

BoardFrame::~BoardFrame() {
    if (game.cellPictureLoader == &pictures) game.cellPictureLoader = nullptr;
}

void BoardFrame::Refresh(bool, const wxRect*) {
    if (board) board->requestFrame();
}

void BoardFrame::Update() {
    if (board) board->requestFrame();
}

void BoardFrame::readPictures() {
    if (!pictures.loadSizePictures(game)) return;
    if (!commonPicturesRead) commonPicturesRead = pictures.loadCommonPictures(game);
}

} // namespace morvik
