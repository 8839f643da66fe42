#include "hud/gl_back_win.h"

#include <cmath>
#include <algorithm>
#include <utility>
#include <cstdio>

#include <wx/dcclient.h>
#include <wx/menu.h>

#include "core/stall_log.h"
#include "hud/command_menu.h"
#include "hud/counters.h"
#include "hud/gl_draw.h"
#include "hud/menu_state.h"
#include "hud/panel_math.h"
#include "render/canvas_support.h"
#include "render/gl_win.h"
#include "render/pictures_ahead.h"
#include "render/textures.h"

namespace morvik {

namespace {

constexpr int kCanvasId = 10099;
// The bar and the fade move smoothly enough at 20 frames a second; drawing the whole canvas for
// them at the display rate would keep a software renderer busy.
constexpr std::int64_t kAnimationPeriodMs = 50;
// The badge turns slowly: 12.5 frames a second show it smoothly, and it turns all the time.
constexpr std::int64_t kBadgePeriodMs = 80;
// An open panel is drawn again once a second even unasked: what it shows may change with time
// alone (the statistics reset stays armed for a few seconds).
constexpr std::int64_t kOpenPanelPeriodMs = 1000;

// The part of `a` inside `b`.
Viewport intersection(const Viewport& a, const Viewport& b) {
    const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

} // namespace

GlBackWin::GlBackWin(wxWindow* parent, GameState& state, hint::HintSlot& hints, PictureStore& pictures)
    : wxGLCanvas(parent, flatCanvasAttributes(), kCanvasId, wxDefaultPosition, wxDefaultSize, 0, "GLCanvas"),
      MasterWindow(state, hints),
      panelResources(state, pictures),
      fade(standardFollower(0, game.clock().nowMs())) {
    resources = &panelResources;
    // Every pixel is drawn by OpenGL: the toolkit erases nothing.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &GlBackWin::OnPaint, this);
    for (const auto& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK,
          wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW,
          wxEVT_MOUSEWHEEL})
        Bind(type, &GlBackWin::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &GlBackWin::onCaptureLost, this);
    Bind(wxEVT_CONTEXT_MENU, &GlBackWin::onContextMenu, this);
}

GlBackWin::~GlBackWin() {
    if (HasCapture()) ReleaseMouse();
    // The slaves hold textures of this context; they go with the canvas.
    slaves.clear();
    current = slaves.end();
}

void GlBackWin::setBackground(const wxImage& flipped) {
    panelResources.textures.background = flipped;
    // The bands beside a scaled layout take the colour of the picture's corner: its paper.
    if (flipped.IsOk() && flipped.GetWidth() > 0 && flipped.GetHeight() > 0)
        paperColour = {flipped.GetRed(0, 0), flipped.GetGreen(0, 0), flipped.GetBlue(0, 0)};
    // The new picture is uploaded (alone) before the next frame.
    requestFrame();
}

void GlBackWin::refreshView() {
    const wxSize size = GetClientSize();
    view = fitView(masterRect.width, masterRect.height, size.x, size.y);
    canvasHeight = size.y;
    pixelScale = morvik::pixelScale(this);
}

bool GlBackWin::texturesStale() const {
    return !texturesLoaded || panelResources.textures.sizeFolder != game.dataPath(false);
}

void GlBackWin::requestFrame() {
    frameRequested = true;
    if (board) board->requestCompanionFrame();
}

bool GlBackWin::badgeTurns() const { return badge && badge->visible() && badge->rect.width > 0; }

bool GlBackWin::fadingOrFilling() {
    return fade.y < 0.999 || (fillingBar && std::abs(barTarget(game) - fillingBar->level.y) >= 0.005);
}

bool GlBackWin::frameWanted() {
    // A new board size waits for its textures.
    return frameRequested || texturesStale() || fadingOrFilling();
}

bool GlBackWin::firstFrameWorkLeft() const {
    return !firstFrameReported &&
           (texturesStale() || loadingInSteps || (!slaves.empty() && firstFrameParts.done <= slaves.size()));
}

std::int64_t GlBackWin::nextFrameAtMs() {
    const std::int64_t now = game.clock().nowMs();
    // Hidden, only the work drawn ahead wants frames; nothing fades or turns unseen.
    if (!IsShownOnScreen()) return drawAhead && firstFrameWorkLeft() ? now : kNoFrame;
    if (frameRequested || texturesStale()) return now;
    std::int64_t next = kNoFrame;
    if (fadingOrFilling()) next = lastFrameMs + kAnimationPeriodMs;
    if (badgeTurns()) next = std::min(next, lastBadgeFrameMs + kBadgePeriodMs);
    if (!showsGame(game.panelMode)) next = std::min(next, lastFrameMs + kOpenPanelPeriodMs);
    return next;
}

void GlBackWin::loadTextures() {
    fade.settle(0, game.clock().nowMs());
    PanelTextures& t = panelResources.textures;
    panelResources.font.pictureSet = panelResources.pictures.pictureSet;
    game.host->noteStall("panel textures");
    t.board = board && board->ensureTextures() ? &board->textures : nullptr;
    // Without the board's textures the panels would draw stale names: they wait a frame.
    if (board && !t.board) return;
    loadingInSteps = LoadPanelTexturesStep(t, panelResources.pictures, game) == PanelLoadStep::More;
    // The pictures read stay until the last step has uploaded them.
    if (loadingInSteps) return;
    texturesLoaded = t.texturesLoaded;
    // The board canvas has uploaded its pictures before these: nothing needs the pixels now.
    panelResources.pictures.releasePixels();
    returnMemoryAfterFrame = true;
    backgroundFilter = 0;
    if (matrixMenuButton) matrixMenuButton->highlightTexture = t.matrixMenuTexture;
    if (hintButton) hintButton->normalTexture = 0, hintButton->highlightTexture = t.hintButtonTextures[1];
    if (undoButton) undoButton->normalTexture = t.undoTextures[0], undoButton->highlightTexture = t.undoTextures[1];
    if (redoButton) redoButton->normalTexture = t.redoTextures[0], redoButton->highlightTexture = t.redoTextures[1];
}

void GlBackWin::drawFrame() {
    const std::int64_t now = game.clock().nowMs();
    bool whole = frameRequested || texturesStale() || (fadingOrFilling() && now - lastFrameMs >= kAnimationPeriodMs) ||
                 (!showsGame(game.panelMode) && now - lastFrameMs >= kOpenPanelPeriodMs);
    const bool badgeDue = badgeTurns() && now - lastBadgeFrameMs >= kBadgePeriodMs;
    if (!whole && !badgeDue) return;
    frameRequested = false;
    const bool onScreen = IsShownOnScreen();
    if (!onScreen && !(drawAhead && firstFrameWorkLeft())) return;
    // The context is made once the window is on screen, or realised to draw ahead: GLX needs a
    // realised window.
    if (!context) context = std::make_unique<wxGLContext>(this, board ? board->glContext() : nullptr);
    if (!context->IsOK() || !SetCurrent(*context)) return;
    if (!presenter) presenter = std::make_unique<PartialPresenter>(*this);
    if (texturesStale()) {
        loadTextures();
        whole = true;
        // Before the window's first frame the uploads are a few turns of the main loop and the
        // drawing comes in the next ones.
        if (!firstFrameReported && (texturesLoaded || loadingInSteps)) {
            requestFrame();
            return;
        }
    }
    if (panelResources.textures.background.IsOk()) {
        // A new background alone (a layout of the same size): the other textures stay.
        game.host->noteStall("background picture");
        UploadBackground(panelResources.textures);
        backgroundFilter = 0;
        whole = true;
    }
    // Without a way to present part of the window, the badge's frame is a whole one; so is the
    // first frame at a new size.
    const wxSize physical = physicalClientSize(this);
    if (!presenter->available() || !partialFramesAllowed || physical != wholeFrameSize) whole = true;
    lastBadgeFrameMs = now;
    if (whole) lastFrameMs = now;
    // Until the first frame is shown its drawing is spread over turns of the main loop (see
    // below); the fade starts with the first frame shown.
    // (Part 0 is the background, part i the i-th slave.)
    const bool warming = !firstFrameReported && !slaves.empty() && firstFrameParts.done <= slaves.size();
    // Until the first frame is shown (also after its parts were drawn ahead while hidden).
    if (!firstFrameReported) fade.settle(0, now);
    const double f = fade.stepToNow(1, now);

    refreshView();
    glViewport(0, 0, physical.x, physical.y);
    const LayoutRect area = view.area();
    const bool spare = area.x > 0 || area.y > 0 || area.width < GetClientSize().x || area.height < GetClientSize().y;
    if (spare && whole) {
        glClearColor(paperColour[0] / 255.0f, paperColour[1] / 255.0f, paperColour[2] / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 0, 0, 0);
    }
    const Viewport layoutViewport{toPhysical(area.x, pixelScale),
                                  toPhysical(canvasHeight - area.y - area.height, pixelScale),
                                  toPhysical(area.width, pixelScale), toPhysical(area.height, pixelScale)};
    // A frame of the badge alone draws everything in the badge's square (the background and any
    // panel reaching into it, in their order) and nothing outside it; the rest of the window
    // keeps what the last whole frame showed.
    const Viewport drawn = whole ? layoutViewport : intersection(slaveViewport(badge->rect), layoutViewport);
    glEnable(GL_SCISSOR_TEST);
    glScissor(drawn.x, drawn.y, drawn.width, drawn.height);
    setViewport(layoutViewport);
    // Drawn pixel for pixel at the natural size and scale 1: no filtering is needed then, and
    // a software renderer fills the canvas much faster without it. Scaled, it is filtered.
    const bool pixelForPixel = layoutViewport.width == panelResources.textures.backgroundSize.x &&
                               layoutViewport.height == panelResources.textures.backgroundSize.y;
    const GLint filter = pixelForPixel ? GL_NEAREST : GL_LINEAR;
    if (filter != backgroundFilter) {
        glBindTexture(GL_TEXTURE_2D, panelResources.textures.backgroundTexture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        backgroundFilter = filter;
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // While it fades in, the background is blended over the clear colour; afterwards it covers
    // every pixel by itself.
    const bool fading = f < 0.999;
    if (fading) glClear(GL_COLOR_BUFFER_BIT);
    glColor4d(1, 1, 1, std::clamp(f, 0.0, 1.0));
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, panelResources.textures.backgroundTexture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    if (fading) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    if (warming) {
        // Drawn into the back buffer and shown only once every part has been drawn; the whole
        // frame that follows then makes nothing new.
        const bool allDrawn = firstFrameParts.drawMore(slaves.size() + 1, [this](std::size_t part) {
            if (part == 0) rectangleQuad(0, 0, 1, 1);
            else (*std::next(slaves.begin(), std::ptrdiff_t(part - 1)))->DrawClipped();
        });
        if (!allDrawn || !onScreen) {
            glDisable(GL_SCISSOR_TEST);
            if (!allDrawn) requestFrame();
            // Drawn ahead while hidden: the swap presents nothing (the window is not mapped), but
            // after it the renderer reads the drawable's size again, so the first frame on
            // screen gets a back buffer of the shown size, not of the hidden one.
            else SwapBuffers();
            return;
        }
        // The frame proper starts again from the clear colour.
        if (fading) glClear(GL_COLOR_BUFFER_BIT);
    }
    // At the fade's very start the background adds less than half a step of 255 to any pixel:
    // nothing of it shows, and the software renderer is spared blending it over the canvas.
    if (!fading || f * 255 >= 0.5) rectangleQuad(0, 0, 1, 1);
    for (const auto& slave : slaves) slave->DrawClipped();
    glDisable(GL_SCISSOR_TEST);
    ++framesDrawn;
    if (beforeSwap) beforeSwap();
    if (whole) {
        lastPresented = {0, 0, physical.x, physical.y};
        SwapBuffers();
        // The renderer takes a new size of the drawable at the swap: the frame just shown may
        // have gone into a buffer of the old size, and the badge's partial frames would then
        // show over whatever the new buffer holds. The next frame is whole too.
        if (physical != std::exchange(wholeFrameSize, physical)) requestFrame();
        if (!firstFrameReported && texturesLoaded) {
            firstFrameReported = true;
            // The window has read what it needed; pictures decoded ahead for another board
            // size (a last game of another size) are not kept.
            picturesAhead().dropIfFinished();
            if (timingWanted())
                std::fprintf(stderr, "morvik: timing: main window first frame at %lld ns\n",
                             static_cast<long long>(wallClockNs()));
        }
        if (returnMemoryAfterFrame) {
            // The renderer lets go of the textures a load replaced once both canvases have drawn
            // without them (the board draws first): only now are their pages free to give back.
            returnMemoryAfterFrame = false;
            returnFreedMemory();
        }
    } else {
        ++partialFramesDrawn;
        lastPresented = drawn;
        presenter->present(drawn.x, drawn.y, drawn.width, drawn.height);
    }
}

void GlBackWin::OnPaint(wxPaintEvent&) {
    // The frame is drawn by the frame timer, at most one display period from now.
    wxPaintDC dc(this);
    requestFrame();
}

void GlBackWin::OnMouse(wxMouseEvent& event) {
    event.Skip();
    // The toolkit reports the second press of a quick double click only as a double click: it
    // is a press all the same, so a quick second click on a button is not lost.
    const bool leftPress = event.GetEventType() == wxEVT_LEFT_DOWN || event.GetEventType() == wxEVT_LEFT_DCLICK;
    if (leftPress && game.nextGameAfterWin()) {
        requestFrame();
        return;
    }
    if (leftPress) {
        if (!HasCapture()) CaptureMouse();
    } else if (event.GetEventType() == wxEVT_LEFT_UP && HasCapture()) {
        ReleaseMouse();
    }
    // The slaves' rectangles are layout pixels: the pointer is brought into them.
    refreshView();
    int x = 0, y = 0;
    view.toLayout(event.GetX(), event.GetY(), x, y);
    if (matrixMenuButton && containsPoint(matrixMenuButton->rect, x, y)) game.panelMode = PANEL_CHOOSER;
    if (!UpdateHover(x, y, leftPress)) {
        if (!game.wonFlag) game.panelMode = PANEL_GAME;
        menu.hover = false;
        requestFrame();
        return;
    }
    if (game.panelMode == PANEL_GAME) menu.hover = containsPoint(menu.area, x, y);
    if (leftPress) {
        if (GlSlaveWindow* slave = currentSlave()) slave->OnClick();
    }
    requestFrame();
}

void GlBackWin::onCaptureLost(wxMouseCaptureLostEvent&) {}

void GlBackWin::onContextMenu(wxContextMenuEvent&) {
    // The commands without a button of their own, with their keys; the application carries
    // them out.
    PopupMenu(makeCommandMenu(game).get());
}

} // namespace morvik
