#pragma once

#include <cstdint>
#include <string>

#include <GL/gl.h>

#include "core/follower.h"
#include "hud/slave_window.h"

namespace morvik {

// A texture button: draws its highlighted picture while the pointer is over it, its normal one
// otherwise (0 draws nothing), and sends its id when clicked.
class GlSlaveButton : public GlSlaveWindow {
public:
    GlSlaveButton(MasterWindow* master, int layerMask, int id);
    void Draw() override;
    void OnClick() override;

    int id;
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    GLuint normalTexture = 0;
    GLuint highlightTexture = 0;
};

// The game badge: the picture of the game being played (its size and type, or its
// tournament), turning now and then.
class GlDynamicSlaveButton final : public GlSlaveButton {
public:
    explicit GlDynamicSlaveButton(MasterWindow* master);
    void Draw() override;

    std::int64_t motionStart;  // before the followers, which start at rest then
    Follower swing, tilt, idle;
    // When the badge was last drawn: its chance of spinning back grows with the time since.
    std::int64_t lastDrawnMs;

private:
    void drawCaption(const std::string& caption);
};

// The code of the game in play, on the game card beside the badge (hidden with the badge while
// the chooser is open over the card). It does not turn: a code is there to be read and typed.
class GlGameCode final : public GlSlaveWindow {
public:
    explicit GlGameCode(MasterWindow* master);
    void Draw() override;
};

// The shared behaviour of the menu strips and the matrix menu's choices.
class GlChoiceBase : public GlSlaveWindow {
public:
    GlChoiceBase(MasterWindow* master, int layerMask, int id, bool isChoice, int code);
    void OnClick() override;
    void PlayFeedback(bool clicked) override;

    bool pressed = false;
    bool isChoice;
    int code;
    int id;
};

// One strip of the pop-up menu (setup, statistics, help, exit, top to bottom).
class GlMenuButton final : public GlChoiceBase {
public:
    GlMenuButton(MasterWindow* master, int id);
    void Draw() override;
    float stripBottom = 0, stripTop = 1;
};

// A choice of the matrix menu: the tournament or a game type.
class GlButton final : public GlChoiceBase {
public:
    GlButton(MasterWindow* master, int id, int code);
    ~GlButton() override;
    void Draw() override;
};

// A board size of the matrix menu: a new game of that size, of the type being played, started
// as the right-click menu's and the keys' new-game command starts it (another size ends a
// tournament). The size being played wears the selection frame.
class GlSizeButton final : public GlChoiceBase {
public:
    GlSizeButton(MasterWindow* master, int newGameCommand, std::uint32_t size);
    void Draw() override;
    void OnClick() override;

    std::uint32_t size;
};

// A choice of the matrix menu that names one board rather than a kind of game: a game code to
// type, today's board. It sends its command as the sizes do, and is never the selected choice.
class GlBoardChoice final : public GlChoiceBase {
public:
    GlBoardChoice(MasterWindow* master, int command);
    void Draw() override;
    void OnClick() override;
};

} // namespace morvik
