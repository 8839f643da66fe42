#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <GL/gl.h>
#include <wx/glcanvas.h>
#include <wx/timer.h>

#include "core/game_desc.h"
#include "core/host.h"
#include "media/avi_reader.h"
#include "screens/gl_demo_win.h"
#include "screens/link_opener.h"
#include "layout/layout.h"
#include "screens/screen_button.h"
#include "media/sound.h"
#include "render/partial_present.h"
#include "screens/start_screen_rules.h"

namespace morvik {

class GameState;

class StartDialog;

// The canvas of the start and exit screen: plays the intro video, fades the start picture in,
// takes the player's name and the choice of game, or shows the farewell with its links and
// credits. Its own timer (id 9001) paces every frame: at the video's frame rate during the
// intro, at the display rate afterwards.
class GlStartWin : public wxGLCanvas {
public:
    static constexpr int kTimerId = 9001;
    static constexpr int kWebButtonId = 11101;
    static constexpr int kFriendButtonId = 11102;

    GlStartWin(StartDialog* dialog, GameState& gameState, bool exitScreen);
    ~GlStartWin() override;

    // Places the logo, the name line and the exit screen's buttons on a canvas of that size.
    void placeControls(LayoutTable& layout, int canvasWidth, int canvasHeight);
    void startTimer();
    // Ends the intro and fades the start picture in (Space, Escape, Enter or a click).
    void skipIntro();
    // Tab: the typing moves between the name and the game code.
    void switchField();
    // Runs once the player can choose a game: the intro is over and a name is on the screen
    // (offered or typed).
    std::function<void()> choiceOpen;
    // How many of the intro's frames had been shown when it ended (the video goes then).
    int introFramesPlayed = 0;

    // Opens the web page and the mail link (on the player's desktop unless replaced); runs
    // cannotOpen, now or once the opener has ended, when nothing could open it.
    using LinkOpener = std::function<void(const std::string& address, std::function<void()> cannotOpen)>;
    LinkOpener linkOpener = openOnDesktop;
    // The game's page the web button opens unless the settings name another.
    std::string gamePage;

    StartScreenState state;
    std::unique_ptr<AviReader> video;
    std::unique_ptr<GLDemoWin> logo;
    std::unique_ptr<NameLabel> nameLine, codeLine, messageLine;
    // Where the keys type, the code typed so far, and why the last board chosen did not start.
    StartField typing = StartField::Name;
    std::string codeText, message;
    // Today's board, one place per size.
    struct TodayPlace {
        std::uint32_t size;
        LayoutRect rect;
        ScreenQuad quad;
        HoverTracker hover;
    };
    std::vector<TodayPlace> todayPlaces;
    std::unique_ptr<ScreenButton> webButton, friendButton, creditsButton;
    bool hasName = false;
    bool hasLastGame = false;
    // The name shown is the last player's, not yet typed over.
    bool nameOffered = false;
    bool glReady = false;
    double fade = 0.001;
    // Cursor blink ticks (sixty a second) since the menu showed.
    unsigned paintCount = 0;
    float creditsScroll = 0;
    // Paints since the canvas was made (tests watch the screen advance), and how many of them
    // drew the menu's logo alone.
    unsigned paints = 0, logoFrames = 0;

private:
    void onPaint(wxPaintEvent& event);
    void onLeftDown(wxMouseEvent& event);
    void onMotion(wxMouseEvent& event);
    void onKeyDown(wxKeyEvent& event);
    void onTimer(wxTimerEvent& event);

    void makeTextures();
    void drawFullScreen(GLuint texture, double opacity) const;
    void drawIntro();
    void drawFarewell();
    void drawMenu();
    // Sets up a frame of the canvas: false when it cannot be drawn (not yet on screen).
    bool beginFrame();
    // A menu frame in which only the logo moved: its square alone is drawn and presented.
    void drawLogoFrame();
    // The cursor's blink phase at the time of the menu's last whole frame.
    unsigned cursorPhase() const;
    void startFade();
    // Nearest filtering for the full-screen pictures while they are drawn 1:1.
    void usePixelExactFiltering(const wxSize& physical);
    void nameChanged();
    // A board chosen on the screen (a code's, today's): the screen ends with it.
    void playChosen(const GameDesc& desc);
    void playCode();
    void playToday(std::uint32_t size);
    void drawTodayHover() const;
    LayoutRect nameRect, codeRect;
    void runChoiceOpenWhenReady();
    void playSound(SoundId id) const;
    void endScreen(int result);

    StartDialog* dialog;
    GameState& game;
    bool exitScreen;
    Sound keyClick;
    std::unique_ptr<wxGLContext> context;
    wxTimer timer;
    GLuint firstTexture = 0, secondTexture = 0;
    GLuint creditsTexture = 0;
    std::array<GLuint, 2> webTextures{}, friendTextures{};
    std::array<GLuint, 2> newGameTextures{}, lastGameTextures{};
    // A timer tick asked for the next video frame.
    bool frameDue = true;
    std::int64_t lastFarewellMs = 0;
    // When the fade began and the menu showed (game clock milliseconds): both go by time.
    std::int64_t fadeStartMs = 0, menuStartMs = 0;
    // The full-screen pictures' filter as last set (0: not yet set).
    GLint backgroundFilter = 0;
    std::unique_ptr<PartialPresenter> presenter;
    unsigned shownCursorPhase = 0;
    bool firstFrameReported = false;
};

} // namespace morvik
