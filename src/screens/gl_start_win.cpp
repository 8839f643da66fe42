#include "render/game_message.h"
#include "core/game_state.h"
#include "render/pictures_ahead.h"
#include "screens/gl_start_win.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "core/clock.h"
#include "core/daily_game.h"
#include "core/stall_log.h"
#include "core/file_lookup.h"
#include "render/canvas_support.h"
#include "render/textured_quad.h"
#include "render/picture_store.h"
#include "render/textures.h"
#include "screens/link_opener.h"
#include "screens/start_dialog.h"

namespace morvik {

namespace {

// After the intro the screen animates at under 30 frames a second: the logo turns slowly, the
// picture fades in over seconds, and a software renderer fills the whole canvas every frame.
constexpr int kFramePeriodMs = 34;
// The start picture fades in over 3⅓ seconds; the name's cursor blinks every 1⅔ seconds
// (the hundred frames of a sixty-a-second screen).
constexpr double kFadeMs = 10'000.0 / 3;
constexpr std::int64_t kCursorTicksPerSecond = 60;
constexpr double kCreditsSpeed = 0.02;  // of the credits picture's height per second

const wxGLAttributes& canvasAttributes() {
    static wxGLAttributes attributes = [] {
        wxGLAttributes a;
        // The logo is a solid that needs its depth test.
        a.PlatformDefaults().RGBA().DoubleBuffer().Depth(16).EndList();
        return a;
    }();
    return attributes;
}

// Opens a link of the exit screen; a player left without a browser or mail program learns why
// nothing happened, and where the page is.
void openLink(const GlStartWin::LinkOpener& opener, const std::string& address, const std::string& failure) {
    opener(address, [failure] { showGameMessage(failure, "Morvik Game"); });
}

// The video's failures are captioned "Error".
void reportVideoFailure(const std::string& text) { showGameMessage(text, "Error"); }

// A picture as a texture of the current context; 0 when there is no picture.
GLuint makeTexture(const wxImage& image, TextureFormat format, bool clamped) {
    if (!image.IsOk()) return 0;
    GLuint name = 0;
    glGenTextures(1, &name);
    if (!UploadTexture(image, name, format)) {
        glDeleteTextures(1, &name);
        return 0;
    }
    if (clamped) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return name;
}

// A button picture of the exit screen: missing ones leave the button without texture.
wxImage optionalPicture(const std::string& path, bool flipped, int pictureSet) {
    wxLogNull quiet;
    wxImage image;
    if (!loadPicture(path, image, pictureSet)) return {};
    if (flipped) flipTopToBottom(image);
    return image;
}

} // namespace

GlStartWin::GlStartWin(StartDialog* owner, GameState& gameState, bool exit)
    : wxGLCanvas(owner, canvasAttributes(), StartDialog::kCanvasId, wxDefaultPosition, wxDefaultSize, 0, "GLCanvas"),
      state(exit ? Farewell : Intro), dialog(owner), game(gameState), exitScreen(exit),
      keyClick(resolvePath(gameState.dataPath(true) + "2-0.wav")), timer(this, kTimerId) {
    game.playerName.clear();
    if (!exitScreen) {
        // The last player is offered again: Enter plays on, typing replaces the name.
        game.playerName = offeredName(game.config);
        nameOffered = !game.playerName.empty();
        nameChanged();
    }
    // A missing or empty video was told with the data set's other problems before this screen
    // showed: the intro is skipped without a second box.
    const std::string intro = resolvePath(game.dataPath(true) + "intro.avi");
    std::error_code ec;
    if (!exitScreen && std::filesystem::file_size(intro, ec) > 0 && !ec)
        video = std::make_unique<AviReader>(intro, reportVideoFailure);
    lastFarewellMs = game.clock().nowMs();

    Bind(wxEVT_PAINT, &GlStartWin::onPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_LEFT_DOWN, &GlStartWin::onLeftDown, this);
    Bind(wxEVT_MOTION, &GlStartWin::onMotion, this);
    Bind(wxEVT_KEY_DOWN, &GlStartWin::onKeyDown, this);
    Bind(wxEVT_TIMER, &GlStartWin::onTimer, this, kTimerId);
}

GlStartWin::~GlStartWin() {
    timer.Stop();
    keyClick.stop();
}

void GlStartWin::placeControls(LayoutTable& layout, int width, int height) {
    logo = std::make_unique<GLDemoWin>(layout["torus:"],
                                       game.dataPath(true) + (exitScreen ? "MV-end.png" : "MV-start.png"),
                                       dialog->pictureSet);
    if (exitScreen) {
        webButton = std::make_unique<ScreenButton>(kWebButtonId, layout["www:"], width, height);
        friendButton = std::make_unique<ScreenButton>(kFriendButtonId, layout["friend:"], width, height);
        creditsButton = std::make_unique<ScreenButton>(0, layout["credits:"], width, height);
    } else {
        nameLine = std::make_unique<NameLabel>(layout["name:"], width, height, game);
        nameLine->font.pictureSet = dialog->pictureSet;
        // A data set from before the code and today's boards has none of their places: their
        // rectangles are empty, so nothing is drawn there and no click lands on them.
        codeLine = std::make_unique<NameLabel>(layout["code:"], width, height, game);
        codeLine->font.pictureSet = dialog->pictureSet;
        messageLine = std::make_unique<NameLabel>(layout["message:"], width, height, game);
        messageLine->font.pictureSet = dialog->pictureSet;
        nameRect = layout["name:"];
        codeRect = layout["code:"];
        for (const std::uint32_t size : kBoardSizes) {
            const LayoutRect rect = layout[todayKey(size)];
            todayPlaces.push_back({size, rect, screenQuad(rect, width, height), {}});
        }
    }
}

void GlStartWin::startTimer() {
    timer.Start(state == Intro && video ? std::max(1, video->framePeriod) : kFramePeriodMs);
    SetFocus();
}

void GlStartWin::makeTextures() {
    firstTexture = makeTexture(dialog->firstPicture, TextureFormat::RGB, true);
    if (exitScreen) {
        const std::string folder = game.dataPath(true);
        webTextures = {makeTexture(optionalPicture(folder + "www.png", true, dialog->pictureSet), TextureFormat::RGBA, false),
                       makeTexture(optionalPicture(folder + "wwwOver.png", true, dialog->pictureSet), TextureFormat::RGBA, false)};
        friendTextures = {makeTexture(optionalPicture(folder + "friend.png", true, dialog->pictureSet), TextureFormat::RGBA, false),
                          makeTexture(optionalPicture(folder + "friendOver.png", true, dialog->pictureSet), TextureFormat::RGBA, false)};
        webButton->normalTexture = webTextures[0];
        webButton->highlightTexture = webTextures[1];
        friendButton->normalTexture = friendTextures[0];
        friendButton->highlightTexture = friendTextures[1];
        // The credits are read top row first: through the scrolling texture transform, which
        // turns them over, they stand upright.
        creditsTexture = makeTexture(optionalPicture(folder + "Credits.png", false, dialog->pictureSet), TextureFormat::RGBA, false);
        creditsButton->normalTexture = creditsButton->highlightTexture = creditsTexture;
    } else {
        secondTexture = makeTexture(dialog->secondPicture, TextureFormat::RGB, true);
        newGameTextures = {makeTexture(dialog->newGamePictures[0], TextureFormat::RGBA, false),
                           makeTexture(dialog->newGamePictures[1], TextureFormat::RGBA, false)};
        lastGameTextures = {makeTexture(dialog->lastGamePictures[0], TextureFormat::RGBA, false),
                            makeTexture(dialog->lastGamePictures[1], TextureFormat::RGBA, false)};
        dialog->newGameButton->normalTexture = newGameTextures[0];
        dialog->newGameButton->highlightTexture = newGameTextures[1];
        dialog->lastGameButton->normalTexture = lastGameTextures[0];
        dialog->lastGameButton->highlightTexture = lastGameTextures[1];
    }
    dialog->letPicturesGo();
}

void GlStartWin::drawFullScreen(GLuint texture, double opacity) const {
    if (texture == 0) return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor4d(1, 1, 1, opacity);
    rectangleQuad(0, 0, 1, 1);
}

void GlStartWin::drawIntro() {
    glBindTexture(GL_TEXTURE_2D, firstTexture);
    // One video frame per timer tick; a paint the system asks for (the window uncovered)
    // shows the same frame again.
    if (frameDue && video) {
        frameDue = false;
        const bool fits = dialog->firstPictureSize.GetWidth() >= AviReader::outputWidth &&
                          dialog->firstPictureSize.GetHeight() >= AviReader::outputHeight;
        if (video->decodeNextFrame() && fits && firstTexture != 0) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, AviReader::outputWidth, AviReader::outputHeight, GL_RGB,
                            GL_UNSIGNED_BYTE, video->pixels());
        }
    }
    drawFullScreen(firstTexture, 1);
}

void GlStartWin::drawFarewell() {
    drawFullScreen(firstTexture, 1);
    logo->DrawClipped(GetClientSize().GetHeight(), game.clock().nowMs(), pixelScale(this));
    webButton->Draw();
    friendButton->Draw();

    const std::int64_t now = game.clock().nowMs();
    creditsScroll += static_cast<float>((now - lastFarewellMs) / 1000.0 * kCreditsSpeed);
    lastFarewellMs = now;
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glTranslated(0, creditsScroll, 0);
    glScaled(1, -0.1, 1);
    creditsButton->Draw();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

bool GlStartWin::beginFrame() {
    if (!IsShownOnScreen()) return false;
    // GLX needs a realised window: the context is made at the first paint.
    if (!context) context = std::make_unique<wxGLContext>(this);
    if (!context->IsOK() || !SetCurrent(*context)) return false;
    if (!presenter) presenter = std::make_unique<PartialPresenter>(*this);
    if (!glReady) {
        makeTextures();
        glReady = true;
    }
    // The pictures fill the canvas at any desktop scale: the viewport counts physical pixels.
    const wxSize physical = physicalClientSize(this);
    glViewport(0, 0, physical.GetWidth(), physical.GetHeight());
    usePixelExactFiltering(physical);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    return true;
}

unsigned GlStartWin::cursorPhase() const {
    return static_cast<unsigned>((game.clock().nowMs() - menuStartMs) * kCursorTicksPerSecond / 1000 / 100 % 2);
}

void GlStartWin::drawMenu() {
    paintCount = static_cast<unsigned>((game.clock().nowMs() - menuStartMs) * kCursorTicksPerSecond / 1000);
    drawFullScreen(secondTexture, 1);
    logo->DrawClipped(GetClientSize().GetHeight(), game.clock().nowMs(), pixelScale(this));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The cursor blinks on the line the keys type into.
    const unsigned noCursor = 100;
    nameLine->Draw(nameLineText(game.playerName, typing == StartField::Name ? paintCount : noCursor));
    codeLine->Draw(typing == StartField::Code ? nameLineText(codeText, paintCount) : codeText);
    if (!message.empty()) messageLine->Draw(message);
    drawTodayHover();
    if (hasName) {
        dialog->newGameButton->Draw();
        // Without a saved game the last-game button does not answer: it shows faded.
        dialog->lastGameButton->Draw(hasLastGame ? 1.0 : 0.4);
    }
}

void GlStartWin::drawTodayHover() const {
    // The art direction's gold for hover, over the place the pointer is on.
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4d(0.878, 0.659, 0.227, 0.55);
    for (const TodayPlace& place : todayPlaces)
        if (place.hover.over) rectangleQuad(place.quad.left, place.quad.bottom, place.quad.right, place.quad.top);
    glDisable(GL_BLEND);
}

void GlStartWin::drawLogoFrame() {
    if (!beginFrame()) return;
    // Everything in the logo's square is drawn again (the picture behind it first); the rest
    // of the window keeps what the last whole frame showed.
    const double scale = pixelScale(this);
    const LayoutRect& r = logo->rect;
    const int x = toPhysical(r.x, scale), y = toPhysical(GetClientSize().GetHeight() - r.height - r.y + 1, scale);
    const int width = toPhysical(r.width, scale), height = toPhysical(r.height, scale);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    drawMenu();
    glDisable(GL_SCISSOR_TEST);
    presenter->present(x, y, width, height);
    ++paints;
    ++logoFrames;
}

void GlStartWin::onPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (!beginFrame()) return;
    glClearColor(0.9f, 0.9f, 0.9f, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    switch (state) {
    case Intro: drawIntro(); break;
    case FadeIn:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        fade = std::max(fade, double(game.clock().nowMs() - fadeStartMs) / kFadeMs);
        drawFullScreen(firstTexture, 1);
        drawFullScreen(secondTexture, std::min(1.0, fade));
        glDisable(GL_BLEND);
        if (fade > 1) {
            state = Menu;
            menuStartMs = game.clock().nowMs();
            // No blink phase: the menu's first frame is a whole one (the name, the buttons).
            shownCursorPhase = 2;
        }
        break;
    case Menu:
        shownCursorPhase = cursorPhase();
        drawMenu();
        break;
    case Farewell: drawFarewell(); break;
    }
    glFlush();
    SwapBuffers();
    ++paints;

    if (!firstFrameReported) {
        firstFrameReported = true;
        if (timingWanted())
            std::fprintf(stderr, "morvik: timing: first screen frame at %lld ns\n", static_cast<long long>(wallClockNs()));
    }
}

void GlStartWin::usePixelExactFiltering(const wxSize& physical) {
    // A picture drawn pixel for pixel needs no filtering, and a software renderer fills the
    // canvas much faster without it; scaled, it is filtered.
    const GLint filter = dialog->firstPictureSize == physical ? GL_NEAREST : GL_LINEAR;
    if (filter == backgroundFilter) return;
    for (const GLuint texture : {firstTexture, secondTexture}) {
        if (texture == 0) continue;
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    backgroundFilter = filter;
}

void GlStartWin::startFade() {
    state = FadeIn;
    fadeStartMs = game.clock().nowMs();
    timer.Start(kFramePeriodMs);
    // The intro's decoder and its frame buffer are not needed again.
    if (video) introFramesPlayed = video->nextFrame;
    video.reset();
    runChoiceOpenWhenReady();
}

void GlStartWin::runChoiceOpenWhenReady() {
    if (choiceOpen && state != Intro && hasName) std::exchange(choiceOpen, {})();
}

void GlStartWin::skipIntro() {
    if (state != Intro) return;
    startFade();
    Refresh(false);
}

void GlStartWin::switchField() {
    typing = typing == StartField::Name ? StartField::Code : StartField::Name;
    Refresh(false);
}

void GlStartWin::playChosen(const GameDesc& desc) {
    dialog->chosenGame = desc;
    endScreen(kPlayGameResult);
}

void GlStartWin::playCode() {
    const CodeChoice choice = chooseCode(codeText, hasName);
    if (choice.game) return playChosen(*choice.game);
    // Nothing starts: the screen says why, and the code stays to be corrected.
    message = choice.message;
    Refresh(false);
}

void GlStartWin::playToday(std::uint32_t size) {
    if (!hasName) {
        message = kNameFirstMessage;
        Refresh(false);
        return;
    }
    playChosen(dailyGameDesc(size, todayUtc(game.clock())));
}

void GlStartWin::nameChanged() {
    hasName = !game.playerName.empty();
    hasLastGame = hasName && morvik::hasLastGame(game.config, game.playerName);
    runChoiceOpenWhenReady();
}

void GlStartWin::onTimer(wxTimerEvent&) {
    if (state == Intro) {
        if (!video || video->nextFrame >= video->frameCount) startFade();
        else frameDue = true;
    }
    // In the menu only the logo moves between blinks of the cursor: where the GL stack can
    // present part of the window, the timer draws the logo's square by itself. Everything
    // else (input, an uncovered window, the blink) paints the whole canvas.
    if (state == Menu && glReady && presenter && presenter->available() && cursorPhase() == shownCursorPhase) {
        drawLogoFrame();
        return;
    }
    Refresh(false);
}

void GlStartWin::playSound(SoundId id) const {
    if (game.switches.sounds && game.host) game.host->playSound(id);
}

void GlStartWin::endScreen(int result) {
    timer.Stop();
    dialog->EndModal(result);
}

void GlStartWin::onLeftDown(wxMouseEvent& event) {
    event.Skip();
    const int x = event.GetX(), y = event.GetY();
    // A click skips the intro as Space does.
    if (state == Intro) {
        skipIntro();
        return;
    }
    if (state == Farewell) {
        const HoverChange web = webButton->hover.update(webButton->rect, x, y);
        const HoverChange mail = friendButton->hover.update(friendButton->rect, x, y);
        // A press inside a button is its click, whether or not a motion announced the pointer.
        if (web == Entered || web == StillInside) {
            Refresh(false);
            const std::string page = webAddress(game.config, gamePage);
            openLink(linkOpener, page, "No web browser could be opened to show the game's page:\n" + page);
        } else if (mail == Entered || mail == StillInside) {
            game.switches.sounds = !game.switches.sounds;
            Refresh(false);
            const std::string page = webAddress(game.config, gamePage);
            openLink(linkOpener, friendMailLink(page),
                     "No mail program could be opened to write to a friend.\nThe game's page is " + page);
        } else {
            endScreen(0);
        }
        return;
    }
    // A click on a line types into it; on a size of today's board plays that board.
    const auto inside = [x, y](const LayoutRect& r) { return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height; };
    if (inside(nameRect) || inside(codeRect)) {
        typing = inside(codeRect) ? StartField::Code : StartField::Name;
        Refresh(false);
        return;
    }
    for (const TodayPlace& place : todayPlaces)
        if (inside(place.rect)) return playToday(place.size);
    if (!hasName) return;
    ScreenButton& newGame = *dialog->newGameButton;
    ScreenButton& lastGame = *dialog->lastGameButton;
    const HoverChange onNew = newGame.hover.update(newGame.rect, x, y);
    const HoverChange onLast = lastGame.hover.update(lastGame.rect, x, y, hasLastGame);
    if (onNew == Entered || onLast == Entered) playSound(SoundId::MenuClick);
    if (newGame.hover.over) endScreen(0);
    else if (lastGame.hover.over) endScreen(1);
}

void GlStartWin::onMotion(wxMouseEvent& event) {
    event.Skip();
    const int x = event.GetX(), y = event.GetY();
    ScreenButton* first = nullptr;
    ScreenButton* second = nullptr;
    bool secondCounts = true;
    if (state == Farewell) {
        first = webButton.get();
        second = friendButton.get();
    } else {
        // Today's boards answer before a name is typed too: a click then asks for the name.
        bool moved = false;
        for (TodayPlace& place : todayPlaces) {
            const HoverChange change = place.hover.update(place.rect, x, y);
            if (change == Entered) playSound(SoundId::MenuHover);
            moved = moved || change == Entered || change == Left;
        }
        if (moved) Refresh(false);
        if (!hasName) return;
        first = dialog->newGameButton.get();
        second = dialog->lastGameButton.get();
        secondCounts = hasLastGame;
    }
    const HoverChange a = first->hover.update(first->rect, x, y);
    const HoverChange b = second->hover.update(second->rect, x, y, secondCounts);
    if (a == Entered || b == Entered) playSound(SoundId::MenuHover);
    if (a == Entered || a == Left || b == Entered || b == Left) Refresh(false);
}

void GlStartWin::onKeyDown(wxKeyEvent& event) {
    event.Skip();
    if (state == Farewell) return;
    const int code = event.GetKeyCode();
    if (state == Intro && (code == WXK_SPACE || code == WXK_RETURN || code == WXK_NUMPAD_ENTER)) {
        skipIntro();
        return;
    }
    // On the code line Enter plays the code; on the name line it presses the first button:
    // the last game when there is one, else a new game.
    if ((code == WXK_RETURN || code == WXK_NUMPAD_ENTER) && typing == StartField::Code) {
        playCode();
        return;
    }
    if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
        if (hasName) endScreen(enterChoice(hasLastGame) == StartChoice::LastGame ? 1 : 0);
        return;
    }
    // A shortcut (Ctrl+Q, Alt+F4) is no letter of the name.
    if (event.ControlDown() || event.AltDown()) return;
    if (game.switches.sounds) keyClick.play();
    if (typing == StartField::Code) {
        applyCodeKey(codeText, code);
        message.clear();
    } else {
        applyNameKey(game.playerName, code, nameOffered);
        nameChanged();
    }
    Refresh(false);
}

} // namespace morvik
