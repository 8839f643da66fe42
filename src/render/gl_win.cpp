#include "render/gl_win.h"

#include "core/game_state.h"
#include "render/textured_quad.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <cmath>
#include <string>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/toplevel.h>

#include "core/clock.h"
#include "play/hint/hint.h"
#include "render/canvas_support.h"
#include "render/pictures_ahead.h"
#include "render/game_message.h"
#include "render/goal_lines_overlay.h"
#include "render/keyboard_cursor.h"
#include "render/press_preview.h"

namespace morvik {

namespace {

constexpr int kCanvasId = 10066;
// At rest the per-frame update still looks once a second at what has no event of its own
// (music that ended is started again).
constexpr int kMaxRestingMs = 1000;
// A board frame this long leaves no room in the turn of the main loop for a companion frame as
// long (the panels' first frames take up to 25 ms).
constexpr std::int64_t kLongFrameMicros = 12'000;
// Between the pieces of work of a window drawing ahead while hidden: enough for the window on
// screen to take its turn.
constexpr int kAheadTurnGapMs = 8;

// The display's refresh rate, never above 60 frames a second.
double frameRate(const wxWindow* window) {
    const int index = wxDisplay::GetFromWindow(window);
    const int refresh = wxDisplay(index == wxNOT_FOUND ? 0u : unsigned(index)).GetCurrentMode().refresh;
    return refresh > 0 ? std::min(refresh, 60) : 60;
}

bool settled(const Follower& f, double target) {
    // A follower whose output is within a hundredth of a degree of its input, and still.
    return std::abs(f.y - target) < 0.01 && std::abs(double(f.c1) * f.x2) < 0.1;
}

// Quads gathered for one texture and sent in one batch: immediate mode, but one begin and end
// per picture instead of per cell.
class QuadBatch {
public:
    void add(const std::array<QuadVertex, 4>& corners, const Colour& c, double alpha = 1.0) {
        for (const QuadVertex& v : corners)
            vertices.push_back({v, float(c.red / 255.0), float(c.green / 255.0), float(c.blue / 255.0), float(alpha)});
    }
    void draw() const {
        if (vertices.empty()) return;
        glBegin(GL_QUADS);
        for (const Vertex& v : vertices) {
            glColor4f(v.r, v.g, v.b, v.a);
            glTexCoord2d(v.corner.s, v.corner.t);
            glVertex2d(v.corner.x, v.corner.y);
        }
        glEnd();
    }

private:
    struct Vertex {
        QuadVertex corner;
        float r, g, b, a;
    };
    std::vector<Vertex> vertices;
};

// Batches in the order their pictures first appear.
class BatchesByTexture {
public:
    QuadBatch& operator[](GLuint texture) {
        for (auto& [name, batch] : batches)
            if (name == texture) return batch;
        return batches.emplace_back(texture, QuadBatch{}).second;
    }
    void draw() const {
        for (const auto& [name, batch] : batches) {
            glBindTexture(GL_TEXTURE_2D, name);
            batch.draw();
        }
    }

private:
    std::vector<std::pair<GLuint, QuadBatch>> batches;
};

std::array<QuadVertex, 4> placedQuad(double x, double y, double side) {
    auto corners = cellQuadVertices(side, 0);
    for (QuadVertex& v : corners) {
        v.x += x;
        v.y += y;
    }
    return corners;
}

const Colour kWhite{255, 255, 255, 255};

} // namespace

GLWin::GLWin(wxWindow* parent, GameState& state, hint::HintSlot& slot, PictureStore& store,
             BoardPictureSource& source)
    : wxGLCanvas(parent, flatCanvasAttributes(), kCanvasId, wxPoint(50, 100), wxSize(400, 400), wxSUNKEN_BORDER,
                 "GLCanvas"),
      game(state),
      hints(slot),
      pictures(store),
      pictureSource(source),
      input(state, slot, *this),
      timer(this),
      pacer(frameRate(parent)) {
    hintBlink.a12 = 1;
    hintBlink.a21 = -30;
    hintBlink.a22 = -11;
    hintBlink.b2 = 30;
    hintBlink.c1 = 1;
    hintBlink.settle(0, game.clock().nowMs());
    // Every pixel is drawn by OpenGL: the toolkit erases nothing.
    SetBackgroundStyle(wxBG_STYLE_PAINT);

    Bind(wxEVT_PAINT, &GLWin::onPaint, this);
    Bind(wxEVT_SIZE, &GLWin::onSize, this);
    Bind(wxEVT_TIMER, &GLWin::onTimer, this);
    Bind(wxEVT_LEFT_DOWN, &GLWin::onLeftDown, this);
    Bind(wxEVT_LEFT_UP, &GLWin::onLeftUp, this);
    Bind(wxEVT_MOTION, &GLWin::onMotion, this);
    Bind(wxEVT_LEFT_DCLICK, &GLWin::onLeftDClick, this);
    Bind(wxEVT_LEAVE_WINDOW, &GLWin::onLeaveWindow, this);
    Bind(wxEVT_CONTEXT_MENU, &GLWin::onContextMenu, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &GLWin::onCaptureLost, this);

    const wxSize size = GetClientSize();
    clientWidth = size.x;
    clientHeight = size.y;
    input.onSize(clientWidth, clientHeight);
    requestFrame();
}

GLWin::~GLWin() {
    timer.Stop();
    if (HasCapture()) ReleaseMouse();
}

// ---------------------------------------------------------------- pacing

void GLWin::requestFrame() {
    // The per-frame update asks for a redraw every time it runs; the canvas itself knows
    // whether anything moved.
    if (insideFrameUpdate) return;
    frameRequested = true;
    if (!waitingForFrame) schedule(true);
}

bool GLWin::anythingMoving() const {
    if (game.phase == Swap || game.phase == PathMove) return true;
    if (game.wonFlag && solvedFlash.moving(game.flashCount)) return true;
    if (game.groupAnimation.startClock != 0) return true;
    if (hintShown || !settled(hintBlink, 0)) return true;
    if (hints.busy()) return true;
    for (const auto& row : game.cellAnimations)
        for (const CellAnimation& a : row)
            if (a.hovered || a.spinStart != 0 || !settled(a.wobble, 0) || !settled(a.spin, a.spinTarget))
                return true;
    return false;
}

int GLWin::restingDelayMs() const {
    const std::int64_t now = game.clock().nowMs();
    std::int64_t delay = kMaxRestingMs;
    // The game clock counts a second once more than 1000 ms have passed since the last count.
    if (game.movesCount != 0 && !game.solved) delay = std::min(delay, game.lastSecondClock + 1001 - now);
    if (!game.hintTimer.fired)
        delay = std::min(delay, game.hintTimer.startClock +
                                    static_cast<std::int64_t>(game.hintTimer.delaySeconds * 1000.0) + 1 - now);
    return static_cast<int>(std::max<std::int64_t>(delay, 1));
}

void GLWin::schedule(bool frameWanted, std::int64_t companionAtMs) {
    int delayMs = 0;
    if (frameWanted && companionPutOff && companionAtMs <= game.clock().nowMs()) {
        delayMs = 1;
    } else if (frameWanted) {
        const std::int64_t now = steadyMicros();
        delayMs = static_cast<int>((pacer.nextFrameAt(now) - now + 999) / 1000);
    } else {
        delayMs = restingDelayMs();
        if (companionAtMs != INT64_MAX)
            delayMs = static_cast<int>(std::clamp<std::int64_t>(companionAtMs - game.clock().nowMs(), 1, delayMs));
    }
    waitingForFrame = frameWanted;
    timer.StartOnce(std::max(delayMs, 1));
}

void GLWin::onTimer(wxTimerEvent&) { tick(); }

bool GLWin::onScreen() const { return GetParent() && GetParent()->IsShown() && IsShownOnScreen(); }

void GLWin::tickHidden() {
    if (!drawAhead) return;
    // One piece of work a turn of the main loop, so the window on screen (the start screen)
    // draws its own frames between them: a frame of the board's, else the companion's.
    const bool companionDue = companion && companion->nextFrameAtMs() <= game.clock().nowMs();
    bool worked = true;
    if (frameRequested) {
        frameRequested = false;
        drawFrame();
    } else if (companionDue) {
        companion->drawFrame();
    } else {
        worked = false;
    }
    // Making the programs leaves freed memory behind: it goes back to the system after each
    // piece, not only once the window shows, as the start screen's memory counts beside it.
    if (worked) returnFreedMemory();
    const bool more = frameRequested || (companion && companion->nextFrameAtMs() != INT64_MAX);
    waitingForFrame = more;
    if (more) timer.StartOnce(kAheadTurnGapMs);
}

void GLWin::tick() {
    if (!onScreen()) {
        tickHidden();
        return;
    }
    const std::int64_t started = steadyMicros();
    insideFrameUpdate = true;
    // Everything that changes with time changes here, before the frame is drawn: the game
    // clock and animations, the swap's exchanges and its end, a spent hint leaving its slot, the
    // solved flash.
    // Drawing only reads.
    game.frameUpdate(input.hoverRow, input.hoverCol);
    input.advanceSwap();
    input.isSwapRunning();
    hints.retireSpent();
    if (game.wonFlag) flashPicture = solvedFlash.advance(game.flashCount, game.clock().nowMs());
    stepHintBlink();
    insideFrameUpdate = false;
    ++updatesRun;
    const std::int64_t now = steadyMicros();
    updateMicros += now - started;
    auto companionAt = [this] { return companion ? companion->nextFrameAtMs() : INT64_MAX; };
    bool wanted = frameRequested || anythingMoving() || warmUpPending();
    std::int64_t companionAtMs = companionAt();
    bool companionDue = companionAtMs <= game.clock().nowMs();
    if (companionDue && companionPutOff) {
        // The companion's frame put off after a long frame of the board's comes in the next
        // turn of the main loop, by itself, and before the board's next frame.
        companionPutOff = false;
        companion->drawFrame();
        companionAtMs = companionAt();
        companionDue = companionAtMs <= game.clock().nowMs();
    } else if ((wanted || companionDue) && pacer.frameDue(now)) {
        const std::uint64_t uploadsBefore = textures.uploads;
        if (wanted) {
            frameRequested = false;
            drawFrame();
            drawMicros += steadyMicros() - now;
        }
        // A frame that uploaded the board's pictures, or a part of the board's first frame, is
        // long already: the companion's frame, as long the first time, comes at the next tick
        // rather than in the same turn of the main loop. So it does after any long frame of the
        // board (the renderer making a program at its first use); a board whose frames are all
        // long does not keep the companion from drawing.
        const bool longFrame = drawingFirstFrameInParts || textures.uploads != uploadsBefore ||
                               (!companionPutOff && steadyMicros() - now > kLongFrameMicros);
        if (companionDue) {
            companionPutOff = longFrame;
            if (!longFrame) companion->drawFrame();
        }
        // A part of the first frame presents nothing: the next part need not wait a display
        // period.
        if (!drawingFirstFrameInParts) pacer.frameDrawn(now);
        wanted = frameRequested || anythingMoving() || warmUpPending();
        companionAtMs = companionAt();
        companionDue = companionAtMs <= game.clock().nowMs();
    }
    schedule(wanted || companionDue, companionAtMs);
}

void GLWin::requestCompanionFrame() {
    // Inside the per-frame update the tick asks the companion itself; a timer set for a frame
    // fires soon enough.
    if (!insideFrameUpdate && !waitingForFrame) schedule(true);
}

// ---------------------------------------------------------------- events

void GLWin::onPaint(wxPaintEvent&) {
    // The frame is drawn by the timer, at most one display period from now.
    wxPaintDC dc(this);
    requestFrame();
}

void GLWin::onSize(wxSizeEvent&) {
    const wxSize client = GetClientSize();
    clientWidth = client.x;
    clientHeight = client.y;
    input.onSize(clientWidth, clientHeight);
    requestFrame();
}

void GLWin::onLeftDown(wxMouseEvent& event) {
    lastX = event.GetX();
    lastY = event.GetY();
    input.onLeftDown(lastX, lastY);
}

void GLWin::onLeftUp(wxMouseEvent& event) {
    lastX = event.GetX();
    lastY = event.GetY();
    input.onLeftUp(lastX, lastY);
}

void GLWin::onMotion(wxMouseEvent& event) {
    lastX = event.GetX();
    lastY = event.GetY();
    input.onMotion(lastX, lastY, event.LeftIsDown());
}

void GLWin::onLeftDClick(wxMouseEvent& event) {
    lastX = event.GetX();
    lastY = event.GetY();
    input.onLeftDClick(lastX, lastY);
}

void GLWin::onLeaveWindow(wxMouseEvent&) { input.onLeaveWindow(); }

void GLWin::onContextMenu(wxContextMenuEvent& event) {
    // The menu that opens takes the pointer without the board hearing that it left, so the
    // hovered cell lets go now; the menu itself is the parent's.
    input.onLeaveWindow();
    event.Skip();
}

void GLWin::onCaptureLost(wxMouseCaptureLostEvent&) {
    // Another window took the pointer mid-gesture: end the gesture where it was last seen, so
    // the board is never left half dragged.
    input.onLeftUp(lastX, lastY);
}

void GLWin::captureMouse() {
    if (!HasCapture()) CaptureMouse();
}

void GLWin::releaseMouse() {
    if (HasCapture()) ReleaseMouse();
}

void GLWin::updateMainWindowUI() {
    if (wxWindow* top = wxGetTopLevelParent(this)) top->UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

void GLWin::redrawMainWindow() {
    requestFrame();
    game.host->refreshMainWindow();
}

// ---------------------------------------------------------------- drawing

bool GLWin::ensureTextures() {
    const std::string folder = game.dataPath(false);
    if (!textures.holds(folder, pictures.cellPictures.size())) {
        game.host->noteStall("board textures");
        pictureSource.readPictures();
        if (!BuildTextures(textures, pictures, folder)) return false;
        pictureSource.texturesBuilt();
    }
    return true;
}

bool GLWin::texturesReady() const {
    return !texturesFailed && textures.holds(game.dataPath(false), pictures.cellPictures.size());
}

void GLWin::drawFrame() {
    if (!onScreen() && !drawAhead) return;
    // The context is made once the window is on screen, or realised to draw ahead: GLX needs a
    // realised window.
    if (!context) context = std::make_unique<wxGLContext>(this, companion ? companion->glContext() : nullptr);
    if (!context->IsOK() || !SetCurrent(*context)) return;
    const std::uint64_t uploadsBefore = textures.uploads;
    // Readiness is the frame's to decide, once, before anything is drawn: the textures follow
    // the size folder (a new size builds them again), and pictures that will not upload end
    // the game once.
    if (texturesFailed) return;
    if (!ensureTextures()) {
        texturesFailed = true;
        showGameMessage("Unable to initialize OpenGL\n quitting.");
        timer.Stop();
        if (wxTheApp) wxTheApp->ExitMainLoop();
        return;
    }
    if (!game.wonFlag && solvedPictures.held()) solvedPictures.release();
    // Before the first frame is shown, the uploads are one turn of the main loop and each part
    // of the frame another: with no shader cache the renderer makes a program for each at its
    // first draw, hundreds of milliseconds in all. Nothing is presented until the whole frame.
    drawingFirstFrameInParts = false;
    if (framesDrawn == 0 && textures.uploads != uploadsBefore) {
        drawingFirstFrameInParts = true;
        requestFrame();
        return;
    }
    // The scene and the board input count the window's pixels; only the viewport counts
    // physical ones, so the board fills the canvas at any desktop scale.
    const int w = clientWidth, h = clientHeight;
    const double scale = pixelScale(this);
    const bool boardShown = game.currentBoard.size() == game.boardSize && game.boardSize > 0;
    // Before the clear: the pixel drawn into is cleared with the rest.
    if (boardShown && warmUpPending()) warmUpStep(BoardScene(game, input, w, h));
    glViewport(0, 0, toPhysical(w, scale), toPhysical(h, scale));
    const Colour& clear = input.dragColour;
    glClearColor(clear.red / 255.0f, clear.green / 255.0f, clear.blue / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(toPhysical(5, scale), toPhysical(5, scale), toPhysical(std::max(w - 10, 0), scale),
               toPhysical(std::max(h - 10, 0), scale));

    if (boardShown) {
        const BoardScene scene(game, input, w, h);
        dragOffsetX = scene.dragOffsetX;
        dragOffsetY = scene.dragOffsetY;
        const PressPreviewShapes preview = scene.pressPreview();
        const std::function<void()> parts[] = {
            [&] { drawTargetUnderlay(scene); }, [&] { drawCells(scene); },
            [&] { drawHiddenTiles(scene); },    [&] { drawGoalLines(game, scene, input.hoverRow, input.hoverCol); },
            [&] { drawMarks(scene); },          [&] { drawHint(scene); },
            [&] { drawPressPreviewFrames(scene, preview); },
            [&] { drawKeyboardCursor(keyboard, scene); },
            [&] { drawPressPreviewTicks(scene, preview); },
        };
        if (framesDrawn == 0 && firstFrameParts.done < std::size(parts)) {
            // Parts whose programs are made already take no time: as many as fit a budget.
            firstFrameParts.drawMore(std::size(parts), [&](std::size_t part) { parts[part](); });
            drawingFirstFrameInParts = true;
            requestFrame();
            return;
        }
        for (const auto& part : parts) part();
        if (game.wonFlag) drawSolvedFlash();
    }
    ++framesDrawn;
    if (onScreen()) ++framesShown;
    if (beforeSwap) beforeSwap();
    SwapBuffers();
}

void GLWin::drawTintedTiles(const std::vector<TintedTile>& tiles, double span) {
    QuadBatch batch;
    for (const TintedTile& tile : tiles) batch.add(placedQuad(tile.x, tile.y, span), game.colourFor(tile.value));
    batch.draw();
}

void GLWin::drawTargetUnderlay(const BoardScene& scene) {
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, textures.cellTextures.empty() ? 0 : textures.cellTextures[0]);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    drawTintedTiles(scene.underlay(), scene.span);
}

void GLWin::drawCells(const BoardScene& scene) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Pieces at rest go in one batch per picture; moving ones (which may reach over their
    // neighbours) are drawn after them, in board order.
    BatchesByTexture still;
    std::vector<std::pair<GLuint, std::array<QuadVertex, 4>>> moving;
    for (const Piece& p : scene.pieces()) {
        GLuint texture = textures.yinYangTexture;
        int value = p.value;
        if (value == 0 && p.centreCard) {
            value = game.centreShown < 0 ? 0 : game.centreShown;
        }
        if (value != 0) {
            if (value < 0 || std::size_t(value) >= textures.cellTextures.size()) continue;
            texture = textures.cellTextures[std::size_t(value)];
        }
        const auto corners = pieceVertices(p.x, p.y, scene.span, p.wobble, p.turn, p.bend);
        if (p.wobble != 0 || p.turn != 0 || p.bend != 0)
            moving.emplace_back(texture, corners);
        else
            still[texture].add(corners, kWhite);
    }
    still.draw();
    for (const auto& [texture, corners] : moving) {
        QuadBatch one;
        one.add(corners, kWhite);
        glBindTexture(GL_TEXTURE_2D, texture);
        one.draw();
    }
}

void GLWin::drawHiddenTiles(const BoardScene& scene) {
    if (game.gameType != HIDDEN) return;
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, textures.hiddenTexture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    drawTintedTiles(scene.hiddenTiles(), scene.span);
}

void GLWin::drawMarks(const BoardScene& scene) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    BatchesByTexture batches;
    for (const MarkTile& mark : scene.marks())
        batches[textures.markTextures[std::size_t(mark.texture)]].add(placedQuad(mark.x, mark.y, scene.span), kWhite);
    batches.draw();
}

void GLWin::stepHintBlink() {
    // The arrow blinks with the clock's seconds while a hint is shown and rests dark otherwise.
    hintShown = hints.shownMove().valid;
    if (!hintShown) {
        hintBlink.settle(0, game.clock().nowMs());
        return;
    }
    const std::int64_t now = game.clock().nowMs();
    hintBlink.stepToNow((now / 1000) % 2 == 1 ? 1.0 : 0.0, now);
}

void GLWin::drawHint(const BoardScene& scene) {
    const hint::HintMove move = hints.shownMove();
    if (!move.valid) return;
    drawHintMove(scene, move, hints.content()->cells[0], hintBlink.y);
}

namespace {

// The kinds of hint drawn once each while warming up, one picture more at each step so no
// frame compiles much: a slide's arrow, the same with its cross, a double click.
const std::array<std::pair<hint::HintMove, Cell>, 3> kWarmUpHints = {{
    {hint::slide(0, 0, 0, 1), {-1, -1}},
    {hint::slide(0, 0, 0, 1), {0, 0}},
    {hint::HintMove{0, 0, 0, 0, 2, true}, {-1, -1}},
}};

} // namespace

bool GLWin::warmUpPending() const {
    // Only once the window shows (made while hidden, the programs would add to the memory of
    // the window on screen, the start screen), and in turns the companion canvas does not
    // need: its first frame and its fade come first.
    if (framesShown == 0 || std::size_t(warmUpStepsDone) >= kWarmUpHints.size()) return false;
    return !companion || companion->nextFrameAtMs() > game.clock().nowMs();
}

void GLWin::warmUpStep(const BoardScene& scene) {
    const auto& [move, cross] = kWarmUpHints[std::size_t(warmUpStepsDone++)];
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    drawHintMove(scene, move, cross, 0.5);
    glDisable(GL_SCISSOR_TEST);
}

void GLWin::drawHintMove(const BoardScene& scene, const hint::HintMove& move, Cell cross, double a) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    const double span = scene.span;
    if (move.kind == 2) {
        const auto [x0, y0] = scene.freeCellCorner();
        const std::array<std::pair<GLuint, double>, 2> layers = {
            {{textures.yyDoubleTexture, a}, {textures.yyClickTexture, 1 - a}}};
        for (const auto& [texture, alpha] : layers) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glColor4d(1, 1, 1, alpha);
            rectangleQuad(x0, y0, x0 + span, y0 + span, 0, 0, 1, -1);
        }
        return;
    }
    // The cross first: the arrow's head often ends on the cross' cell and must stay in view.
    if (cross.first != -1 && cross.second != -1) {
        const auto [cx, cy] = scene.relativeCellCorner(cross.first, cross.second);
        glBindTexture(GL_TEXTURE_2D, textures.crossTexture);
        glColor4d(1, 1, 1, 1);
        for (int oy = -2; oy <= 2; oy += 2)
            for (int ox = -2; ox <= 2; ox += 2) rectangleQuad(cx + ox, cy + oy, cx + span + ox, cy + span + oy);
    }
    // The arrow lies whole on the board.
    const HintArrow arrow = scene.hintArrow(move);
    const double pivotY = (arrow.y0 + arrow.y1) / 2;
    glPushMatrix();
    glTranslated(arrow.x0, pivotY, 0);
    glRotated(arrow.angle, 0, 0, 1);
    glTranslated(-arrow.x0, -pivotY, 0);
    glBindTexture(GL_TEXTURE_2D, textures.hintArrowTexture);
    glColor4d(1, 1, 1, a);
    rectangleQuad(arrow.x0, arrow.y0, arrow.x1, arrow.y1);
    glPopMatrix();
}

void GLWin::drawSolvedFlash() {
    const auto* pair = solvedPictures.pair(game.gameType == ZEN, game.dataPath(true), pictures.pictureSet);
    if (!pair) {
        // The board goes on as it stands until the pictures are decoded, a few frames later.
        if (solvedPictures.waiting()) requestFrame();
    } else {
        glColor4d(1, 1, 1, 1);
        // The picture upright: its first row at the top.
        texturedQuad((*pair)[std::size_t(flashPicture)], -1, -1, 1, 1, 0, 1, 1, 0);
    }
    glDisable(GL_BLEND);
}

} // namespace morvik
