#include "hud/buttons.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/clock.h"
#include "hud/badge_choice.h"
#include "hud/gl_draw.h"
#include "hud/menu_state.h"
#include "hud/panel_math.h"
#include "hud/panel_resources.h"
#include "play/hint/hint.h"
#include "render/glyph_table.h"

namespace morvik {

namespace {
// In capitals: the game's bitmap font has no small s or v.
constexpr const char* kSavedCaption = "SAVED";

// A choice on the chooser: its hover picture while pointed at, its frame while it is the one
// chosen.
void drawChoiceFrame(const PanelTextures& t, bool pointedAt, bool chosen) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glColor4d(1, 1, 1, 1);
    if (pointedAt) texturedQuad(t.buttonOverTexture, 0, 0, 1, 1);
    if (chosen) texturedQuad(t.panelMarkTextures[4], 0, 0, 1, 1);
}
// A choice on the chooser that names a game rather than a kind (a size, a code, today's board):
// its command goes the way the menu's and the keys' new games go, so another size's pictures
// are decoded before the board changes; it is no selected choice.
void sendChosenGame(GameState& game, int command) {
    if (game.switches.sounds) game.host->playSound(SoundId::ButtonClick);
    game.host->queueCommand(command);
}
} // namespace

GlSlaveButton::GlSlaveButton(MasterWindow* owner, int mask, int buttonId) : GlSlaveWindow(owner, mask), id(buttonId) {}

void GlSlaveButton::Draw() {
    // The statistics' reset and the chooser's highlight are pictures shown on demand.
    const GLuint texture = pictureOnFirstUse(resources().textures, over ? highlightTexture : normalTexture);
    if (texture == 0) return;
    glColor4d(1, 1, 1, 1);
    texturedQuad(texture, x0, y0, x1, y1);
    glDisable(GL_BLEND);
}

void GlSlaveButton::OnClick() { postPanelCommand(game(), id); }

GlDynamicSlaveButton::GlDynamicSlaveButton(MasterWindow* owner)
    : GlSlaveButton(owner, 191, 0),
      motionStart(game().clock().nowMs()),
      swing(standardFollower(0, motionStart)),
      tilt(makeFollower(-10, -20, 0, motionStart)),
      idle(standardFollower(45, motionStart)),
      lastDrawnMs(motionStart) {}

void GlDynamicSlaveButton::Draw() {
    const std::int64_t now = game().clock().nowMs();
    // Now and then (every five seconds on average) the badge's clock restarts, so it spins
    // back. The chance goes by the time since the last frame, whatever the frame rate.
    constexpr double kMeanRestartMs = 5000;
    const std::int64_t elapsed = now - lastDrawnMs;
    lastDrawnMs = now;
    if (elapsed > 0 && double(std::rand() % 32768) / 32768.0 < 1 - std::exp(-double(elapsed) / kMeanRestartMs))
        motionStart = now;
    const std::int64_t t = now - motionStart;
    const double turn = swing.stepToNow(double(t / 1500) * 180, now);
    const double roll = tilt.stepToNow(double(t / 3600) * 360 + 180, now);
    idle.stepToNow(45, now);
    glPushMatrix();
    glTranslated(0.5, 0.5, 0);
    glRotated(roll, 1, 0, 0);
    glRotated(turn, 0, 1, 0);
    glTranslated(-0.5, -0.5, 0);
    // The game being played, not the last choice pressed: sizes 5 to 13 start from the menu
    // and the keys too. A size whose badge the data set lacks shows its size-3 picture.
    const GameState& played = game();
    const std::int32_t tournament = runningTournamentKind(played);
    PanelTextures& textures = resources().textures;
    GLuint badge = badgeOnFirstUse(textures, badgeFileName(played.boardSize, played.gameType, tournament));
    if (badge == 0) badge = badgeOnFirstUse(textures, fallbackBadgeFileName(played.gameType, tournament));
    normalTexture = highlightTexture = badge;
    GlSlaveButton::Draw();
    glPopMatrix();
    // The caption does not turn with the picture: it stays readable while the badge spins.
    // A save by command is confirmed for a moment where the badge names the game.
    drawCaption(played.savedConfirmationShown(played.clock().nowMs()) ? kSavedCaption : badgeCaption(played));
}

void GlDynamicSlaveButton::drawCaption(const std::string& caption) {
    if (caption.empty()) return;
    // A gold plate over the lower band of the badge, where the tournament mark sits, with the
    // caption centred on it as large as the plate allows.
    constexpr double left = 0.1, right = 0.9, bottom = 0.13, top = 0.4;
    glDisable(GL_TEXTURE_2D);
    glColor4d(0xE0 / 255.0, 0xA8 / 255.0, 0x3A / 255.0, 1);
    glBegin(GL_QUADS);
    glVertex2d(left, bottom);
    glVertex2d(right, bottom);
    glVertex2d(right, top);
    glVertex2d(left, top);
    glEnd();
    const double ink = stringInkEnd(caption);
    const double height = std::min((top - bottom) * 0.75, (right - left) * 0.92 / ink);
    glPushMatrix();
    glTranslated((left + right - ink * height) / 2, (bottom + top - height) / 2, 0);
    glScaled(height, height, 1);
    glColor4d(0.1, 0.08, 0.06, 1);
    resources().font.DrawString(caption);
    glPopMatrix();
    glDisable(GL_BLEND);
}

GlGameCode::GlGameCode(MasterWindow* owner) : GlSlaveWindow(owner, 191) {}

void GlGameCode::Draw() {
    const std::string code = gameInPlayCode(game());
    if (code.empty()) return;
    glDisable(GL_TEXTURE_2D);
    DrawFigureIn(*master, rect, code);
    glDisable(GL_BLEND);
}

GlChoiceBase::GlChoiceBase(MasterWindow* owner, int mask, int buttonId, bool choice, int buttonCode)
    : GlSlaveWindow(owner, mask), isChoice(choice), code(buttonCode), id(buttonId) {}

void GlChoiceBase::OnClick() {
    pressed = true;
    if (isChoice) {
        hints().drop();
        menu().selectedChoice = static_cast<GlButton*>(this);
    }
    if (game().switches.sounds) game().host->playSound(SoundId::ButtonClick);
    pressed = false;
    postPanelCommand(game(), id);
}

void GlChoiceBase::PlayFeedback(bool clicked) {
    if (clicked) {
        game().host->playSound(isChoice ? SoundId::ButtonClick : SoundId::MenuClick);
    } else if (over && !wasOver) {
        game().host->playSound(isChoice ? SoundId::ButtonHover : SoundId::MenuHover);
    }
}

GlMenuButton::GlMenuButton(MasterWindow* owner, int buttonId) : GlChoiceBase(owner, 3, buttonId, false, -1) {}

void GlMenuButton::Draw() {
    if (!menu().hover) return;
    PanelTextures& textures = resources().textures;
    glColor4d(1, 1, 1, 1);
    texturedQuad(pictureOnFirstUse(textures, textures.menuTextures[over ? 1 : 0]), 0, 0, 1, 1, 0, stripBottom, 1,
                 stripTop);
}

GlButton::GlButton(MasterWindow* owner, int buttonId, int buttonCode) : GlChoiceBase(owner, 64, buttonId, true, buttonCode) {}

GlButton::~GlButton() {
    if (menu().selectedChoice == this) menu().selectedChoice = nullptr;
}

void GlButton::Draw() {
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
    drawChoiceFrame(resources().textures, over, menu().selectedChoice == this);
}

GlSizeButton::GlSizeButton(MasterWindow* owner, int newGameCommand, std::uint32_t boardSize)
    : GlChoiceBase(owner, 64, newGameCommand, true, -1), size(boardSize) {}

void GlSizeButton::Draw() { drawChoiceFrame(resources().textures, over, game().boardSize == size); }

void GlSizeButton::OnClick() { sendChosenGame(game(), id); }

GlBoardChoice::GlBoardChoice(MasterWindow* owner, int command) : GlChoiceBase(owner, 64, command, true, -1) {}

void GlBoardChoice::Draw() { drawChoiceFrame(resources().textures, over, false); }

void GlBoardChoice::OnClick() { sendChosenGame(game(), id); }

} // namespace morvik
