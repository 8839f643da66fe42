// The board canvas showing a replay: its board in place of the game's, its pace kept by the
// per-frame update, its place and speed in a band along the bottom.
#include <GL/gl.h>

#include "render/gl_win.h"

#include <optional>

#include "core/game_state.h"
#include "core/host.h"

namespace morvik {

void GLWin::startReplay(Replay watched) {
    replay.emplace(std::move(watched), game.clock().nowMs());
    replayCoversBoard = game.currentBoard;
    replayCoversDesc = game.gameDesc;
    // The hovered cell would show a press on the game's board, which the replay covers.
    input.onLeaveWindow();
    requestFrame();
}

void GLWin::stopReplay() {
    if (!replay) return;
    replay.reset();
    // Called from the per-frame update too, where requestFrame leaves the choice to
    // anythingMoving: the game's board must be drawn again all the same.
    frameRequested = true;
    requestFrame();
    game.host->refreshMainWindow();
}

void GLWin::toggleReplayPause() {
    if (!replay) return;
    replay->togglePause(game.clock().nowMs());
    requestFrame();
}

void GLWin::stepReplay(bool forward) {
    if (!replay) return;
    forward ? replay->stepForward() : replay->stepBack();
    requestFrame();
}

void GLWin::nextReplaySpeed() {
    if (!replay) return;
    replay->nextSpeed(game.clock().nowMs());
    requestFrame();
}

void GLWin::advanceReplay() {
    if (!replay) return;
    // Whatever put another game on show (a new game, a loaded one, undo) ends the replay: it
    // was of the game that was there.
    if (!(game.currentBoard == replayCoversBoard) || game.gameDesc != replayCoversDesc ||
        replay->board().size() != game.boardSize) {
        stopReplay();
        return;
    }
    // The last move stops the replay moving, so anythingMoving no longer asks for its frame.
    if (replay->advance(game.clock().nowMs())) frameRequested = true;
}

void GLWin::drawReplayStatus() {
    if (!replayFont) replayFont = std::make_unique<BitmapFont>(game);
    replayFont->pictureSet = pictures.pictureSet;
    constexpr double kBandTop = -0.86, kTextHeight = 0.08;
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The font's glyphs are dark ink: a light band keeps them legible over any cell.
    glColor4d(1, 1, 1, 0.8);
    glBegin(GL_QUADS);
    glVertex2d(-1, -1);
    glVertex2d(1, -1);
    glVertex2d(1, kBandTop);
    glVertex2d(-1, kBandTop);
    glEnd();
    glColor4d(1, 1, 1, 1);
    glPushMatrix();
    glTranslated(-0.92, -0.97, 0);
    glScaled(kTextHeight, kTextHeight, 1);
    replayFont->DrawString(replay->statusText());
    glPopMatrix();
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

} // namespace morvik
