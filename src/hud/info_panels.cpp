#include "hud/info_panels.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/clock.h"
#include "core/game_title.h"
#include "core/stall_log.h"
#include "core/torus.h"
#include "hud/help_pages.h"
#include "core/file_lookup.h"
#include "hud/gl_draw.h"
#include "hud/menu_state.h"
#include "hud/panel_math.h"
#include "hud/panel_resources.h"
#include "play/hint/hint.h"
#include "render/glyph_table.h"
#include "render/picture_store.h"
#include "render/textures.h"

namespace morvik {

namespace {

// A picture over the panel's unit square, texture coordinates equal to the corners.
void panelPicture(GLuint texture) {
    glColor4d(1, 1, 1, 1);
    texturedQuad(texture, 0, 0, 1, 1);
}

// A picture over the panel, drawn top-down so it shows upright as stored.
void uprightPicture(GLuint texture) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 1, 1, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glColor4d(1, 1, 1, 1);
    texturedQuad(texture, 0, 0, 1, 1);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_BLEND);
}

void freshName(GLuint& name) {
    if (name != 0 && glIsTexture(name)) glDeleteTextures(1, &name);
    glGenTextures(1, &name);
}

// Loads a picture into `name`; a picture that does not load leaves the texture empty.
void uploadFile(const std::string& path, GLuint name, int pictureSet) {
    wxImage image;
    if (loadPicture(path, image, pictureSet)) UploadTexture(image, name, TextureFormat::RGBA);
}

// What the statistics' reset button says while it waits for the confirming click (in capitals:
// the game's bitmap font has no small letters).
constexpr const char* kConfirmResetText = "CLICK AGAIN TO RESET";

// The confirming label over the reset button: the button's gold with the words centred, as
// large as the button allows. `panel` is the rectangle the current unit square covers.
void drawConfirmLabel(MasterWindow& master, const LayoutRect& panel, const LayoutRect& button) {
    if (panel.width <= 0 || panel.height <= 0 || button.width <= 0 || button.height <= 0) return;
    const double x0 = double(button.x - panel.x) / panel.width, x1 = double(button.x + button.width - panel.x) / panel.width;
    const double y1 = 1.0 - double(button.y - panel.y) / panel.height;
    const double y0 = 1.0 - double(button.y + button.height - panel.y) / panel.height;
    glDisable(GL_TEXTURE_2D);
    glColor4d(0xE0 / 255.0, 0xA8 / 255.0, 0x3A / 255.0, 1);
    glBegin(GL_QUADS);
    glVertex2d(x0, y0);
    glVertex2d(x1, y0);
    glVertex2d(x1, y1);
    glVertex2d(x0, y1);
    glEnd();

    const double textWidth = stringInkEnd(kConfirmResetText);  // in text heights
    const double height = std::min(button.height * 0.6, textWidth > 0 ? button.width * 0.9 / textWidth : 0.0);
    if (height < 1) return;
    LayoutRect line;
    line.height = int(height);
    line.width = int(textWidth * height) + 1;
    line.x = button.x + (button.width - line.width) / 2;
    line.y = button.y + (button.height - line.height) / 2;
    DrawTextIn(master, line, kConfirmResetText);
}

std::string number(long value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

// ---------------------------------------------------------------- statistics

GlStat::GlStat(MasterWindow* owner, int mask) : GlSlaveWindow(owner, mask) {}

void GlStat::Draw() {
    GameState& g = game();
    if (g.panelMode != PANEL_STATISTICS) return;
    PanelTextures& t = resources().textures;
    panelPicture(pictureOnFirstUse(t, t.statTexture));
    // The reset button is a slave of the canvas too, drawn over this panel in its turn. While it
    // waits for the confirming click the panel draws its label instead.
    const bool confirming = g.statisticsReset.armed(clock().nowMs());
    if (resetButton) {
        resetButton->highlightTexture = confirming ? 0 : t.statResetTexture;
        if (confirming) drawConfirmLabel(*master, rect, resetButton->rect);
    }
    const std::string prefix = g.shownStatisticsPrefix();
    auto read = [&](const char* key) { return g.config ? g.config->readLong(prefix + key, 0) : 0L; };
    glDisable(GL_TEXTURE_2D);
    DrawTextIn(*master, lines[0], statisticsTitle(g.playerName, g.shownStatisticsGame()));
    DrawFigureIn(*master, lines[1], number(read("AverageWin"), "%ld"));
    DrawFigureIn(*master, lines[2], number(read("BestWin"), "%ld"));
    DrawFigureIn(*master, lines[3], number(read("TotalWins"), "%ld"));
    DrawFigureIn(*master, lines[4], number(read("TotalLoses"), "%ld"));
}

void GlStat::OnClick() {
    GameState& g = game();
    g.statisticsReset.disarm();
    g.panelMode = PANEL_GAME;
    if (g.wonFlag) g.startNextGame();
}

// ---------------------------------------------------------------- bonus

GlBonus::GlBonus(MasterWindow* owner, int mask) : GlSlaveWindow(owner, mask) {}

void GlBonus::Draw() {
    const GameState& g = game();
    if (g.panelMode != PANEL_BONUS) return;
    PanelTextures& t = resources().textures;
    const int picture = g.tournamentActive ? (g.tournamentFinished ? 2 : 1) : 0;
    panelPicture(pictureOnFirstUse(t, t.bonusTextures[std::size_t(picture)]));
    glDisable(GL_TEXTURE_2D);
    auto text = [](std::int64_t v) { return number(long(std::uint32_t(v)), "%lu"); };
    DrawFigureIn(*master, lines[0], text(g.basicPoints));
    DrawFigureIn(*master, lines[1], text(g.movesBonus));
    DrawFigureIn(*master, lines[2], text(g.timeBonus));
    DrawFigureIn(*master, lines[3], text(std::int64_t(g.basicPoints) + g.timeBonus + g.movesBonus));
}

void GlBonus::OnClick() {
    GameState& g = game();
    g.panelMode = PANEL_GAME;
    if (g.wonFlag) g.startNextGame();
    g.host->refreshMainWindow();
}

// ---------------------------------------------------------------- help

GlHelp::GlHelp(MasterWindow* owner, HelpPageCursor& pages, const std::string& bookName, int pageNumber)
    : GlSlaveWindow(owner, PANEL_HELP), cursor(pages) {
    cursor.show(bookName, pageNumber);
}

void GlHelp::Draw() {
    if (cursor.displayStarts != shownStart) {
        shownStart = cursor.displayStarts;
        pageLoaded = false;
    }
    if (!pageLoaded) {
        loadHelpPage();
        pageLoaded = true;
    }
    uprightPicture(pageTexture);
}

void GlHelp::loadHelpPage() {
    noteStall("help page");
    const std::string folder = game().dataPath(true) + "Help/" + cursor.pageSet;
    const int set = resources().pictures.pictureSet;
    freshName(pageTexture);
    uploadFile(helpPagePath(game().dataPath(true), cursor.pageSet, cursor.page), pageTexture, set);
    GlSlaveButton* buttons[] = {prevButton, nextButton, closeButton};
    const char* files[] = {"/prev.png", "/next.png", "/exit.png"};
    for (int i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        buttons[i]->normalTexture = 0;
        freshName(buttons[i]->highlightTexture);
        uploadFile(folder + files[i], buttons[i]->highlightTexture, set);
    }
}

HelpPageSets collectHelpPages(const std::string& commonFolder) {
    HelpPageSets sets;
    namespace fs = std::filesystem;
    auto collect = [&](const char* book, std::set<std::string>& names) {
        std::error_code ec;
        const fs::path folder = resolvePath(commonFolder + "Help/" + book);
        if (!fs::is_directory(folder, ec)) return;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            std::string lower;
            for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // "help3@2x.png" is page 3 drawn for a desktop at scale 2, not a page of its own.
            if (it->is_regular_file(ec) && lower.starts_with("help") && lower.ends_with(".png") &&
                lower.find("@2x") == std::string::npos)
                names.insert(it->path().string());
        }
    };
    collect("ContextHelp", sets.contextHelp);
    collect("GeneralHelp", sets.generalHelp);
    return sets;
}

// ---------------------------------------------------------------- setup

GlSetup::GlSetup(MasterWindow* owner, int mask) : GlSlaveWindow(owner, mask) {}

bool GlSetup::switchOn(int which) const {
    const GameState& g = game();
    switch (which) {
    case Music: return g.musicOn;
    case Sounds: return g.soundsOn;
    case FullScreen: return g.fullScreenOn;
    case GoalLines: return g.goalLinesOn;
    default: return g.hintOn;
    }
}

void GlSetup::loadSetup() {
    noteStall("setup panel");
    const std::string folder = game().dataPath(true);
    freshName(backgroundTexture);
    freshName(hoverTexture);
    freshName(checkTexture);
    uploadFile(folder + "setup.png", backgroundTexture, resources().pictures.pictureSet);
    uploadFile(folder + "CheckBoxOn.png", checkTexture, resources().pictures.pictureSet);
    uploadFile(folder + "setup-row-over.png", hoverTexture, resources().pictures.pictureSet);
    for (GlSlaveButton* b : highlightButtons)
        if (b) b->normalTexture = 0, b->highlightTexture = hoverTexture;
}

void GlSetup::Draw() {
    if (!setupLoaded) {
        loadSetup();
        setupLoaded = true;
    }
    // The check marks follow the switches as they are now, so a click shows at once.
    for (int i = 0; i < kSwitches; ++i)
        if (GlSlaveButton* b = checkButtons[std::size_t(i)])
            b->normalTexture = b->highlightTexture = switchOn(i) ? checkTexture : 0;
    uprightPicture(backgroundTexture);
}

// ---------------------------------------------------------------- hint

GlHint::GlHint(MasterWindow* owner, int mask) : GlSlaveWindow(owner, mask) {}

namespace {

// Boards larger than this show only the part around the hint in the miniature, so its cells
// stay large enough to read in the panel's small square.
constexpr int kMiniatureCells = 7;

// The squares of an n x n board in the unit square of the current viewport. A large board
// shows a `shown` x `shown` window of it whose top-left board cell is (firstRow, firstCol),
// wrapping round the torus; squares outside the window are not drawn.
struct HintGrid {
    int n;
    int zr = 0, zc = 0;
    int shown = n, firstRow = 0, firstCol = 0;

    // Where the board cell (row, col) shows: its corner and side, or false outside the window.
    bool place(int row, int col, double& x, double& y, double& s) const {
        const int r = wrapIndex(row - firstRow, n), c = wrapIndex(col - firstCol, n);
        if (r >= shown || c >= shown) return false;
        s = 1.0 / shown;
        x = c * s;
        y = (shown - 1 - r) * s;
        return true;
    }
    void square(int row, int col) const {
        double x, y, s;
        if (!place(row, col, x, y, s)) return;
        glBegin(GL_QUADS);
        glTexCoord2d(1, -1), glVertex2d(x, y);
        glTexCoord2d(0, -1), glVertex2d(x, y + s);
        glTexCoord2d(0, 0), glVertex2d(x + s, y + s);
        glTexCoord2d(1, 0), glVertex2d(x + s, y);
        glEnd();
    }
    // The board cell of a cell given relative to the free cell (centred coordinates).
    int boardRow(int r) const { return wrapIndex(zr + r - n / 2, n); }
    int boardCol(int c) const { return wrapIndex(zc + c - n / 2, n); }
    // A square given relative to the free cell (centred coordinates).
    void relative(int r, int c) const { square(boardRow(r), boardCol(c)); }
    // Narrows a large board to the window centred between the ends of the shown move.
    void focus(const hint::HintMove& move) {
        if (n <= kMiniatureCells) return;
        shown = kMiniatureCells;
        // The middle of the move the short way round the torus.
        auto middle = [this](int a, int b) {
            int d = wrapIndex(b - a, n);
            if (d > n / 2) d -= n;
            return a + d / 2;
        };
        firstRow = wrapIndex(boardRow(middle(move.fromRow, move.toRow)) - shown / 2, n);
        firstCol = wrapIndex(boardCol(middle(move.fromCol, move.toCol)) - shown / 2, n);
    }
};

// A letter over a miniature cell, light with a dark rim so it reads on every cell colour: the
// glyph is drawn dark a little way off in eight directions, then light on top. The glyph
// texture is bound by the caller.
void haloLetter(char letter, double x, double y, double s) {
    const auto [tc, sc] = GlyphCell(letter);
    const double rim = s * 0.07;
    glColor4d(0.08, 0.06, 0.05, 0.9);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                rectangleQuad(x + dx * rim, y + dy * rim, x + s + dx * rim, y + s + dy * rim, sc, tc, sc + 0.125, tc + 0.125);
    glColor4d(1, 0.97, 0.88, 1);
    rectangleQuad(x, y, x + s, y + s, sc, tc, sc + 0.125, tc + 0.125);
}

bool isSet(const Cell& c) { return c.first != -1 && c.second != -1; }

void colourAlpha(const std::vector<Colour>& table, int index, int alpha) {
    if (table.empty()) return;
    const Colour& c = table[std::size_t(index) % table.size()];
    glColor4d(c.red / 255.0, c.green / 255.0, c.blue / 255.0, alpha / 255.0);
}

} // namespace

void GlHint::Draw() {
    GameState& g = game();
    const hint::HintMove move = hints().shownMove();
    if (!move.valid || menuHover) return;
    const hint::Hint* h = hints().content();
    PanelTextures& t = resources().textures;
    glColor4d(1, 1, 1, 1);
    texturedQuad(pictureOnFirstUse(t, t.hintBackgroundTexture), 0, 0, 1, 1);

    const Viewport panel = currentViewport();
    const int n = static_cast<int>(g.boardSize);
    if (n <= 0 || g.currentBoard.size() != g.boardSize) return;
    HintGrid grid{n};
    g.currentBoard.findZero(grid.zr, grid.zc);
    grid.focus(move);
    auto cellTexture = [&](int v) {
        return v >= 0 && std::size_t(v) < t.panelCellTextures.size() ? t.panelCellTextures[std::size_t(v)] : 0u;
    };

    setViewport(areaViewport(panel, master->physicalArea(matrixArea)));
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, cellTexture(0));
    glColor4d(1, 1, 1, 0.5);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) grid.square(r, c);
    const Cell cross = h->cells[0];
    if (isSet(cross)) {
        for (int i = 0; i < n; ++i) {
            colourAlpha(g.colourTable, g.targetBoard.cell(cross.first, i), 180);
            grid.relative(cross.first, i);
        }
        for (int i = 0; i < n; ++i) {
            colourAlpha(g.colourTable, g.targetBoard.cell(i, cross.second), 180);
            grid.relative(i, cross.second);
        }
    }
    colourAlpha(g.colourTable, h->track + 1, 200);
    if (h->track >= 0 && std::size_t(h->track) < g.colourGroups.size())
        for (const Cell& c : g.colourGroups[std::size_t(h->track)]) grid.relative(c.first, c.second);
    glColor4d(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, cellTexture(h->colour + 1));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (g.currentBoard.cell(r, c) == h->colour + 1) grid.square(r, c);
    glBindTexture(GL_TEXTURE_2D, t.yinYangTexture);
    glColor4d(1, 1, 1, 128 / 255.0);
    grid.relative(n / 2, n / 2);
    glColor4d(1, 1, 1, 1);
    if (isSet(cross)) {
        glBindTexture(GL_TEXTURE_2D, t.panelCrossTexture);
        grid.relative(cross.first, cross.second);
    }
    for (int k = 1; k <= 4; ++k) {
        const Cell& c = h->cells[std::size_t(k)];
        if (!isSet(c)) continue;
        glBindTexture(GL_TEXTURE_2D, cellTexture(h->model.cell(c.first, c.second)));
        grid.relative(c.first, c.second);
    }
    BitmapFont& font = resources().font;
    if (!font.loaded) font.LoadFont();
    glBindTexture(GL_TEXTURE_2D, font.glyphTexture);
    for (int k = 1; k <= 4; ++k) {
        const Cell& c = h->cells[std::size_t(k)];
        double x, y, s;
        if (isSet(c) && grid.place(grid.boardRow(c.first), grid.boardCol(c.second), x, y, s))
            haloLetter(static_cast<char>('a' + k - 1), x, y, s);
    }
    glColor4d(1, 1, 1, 1);
    setViewport(panel);

    const Viewport monitor = areaViewport(panel, master->physicalArea(monitorArea));
    setViewport(monitor);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    const double barLength = double(monitorArea.width + 1) / double(monitorArea.height + 1);
    glOrtho(0, barLength, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // A long plan shrinks its steps so every one of them fits the bar.
    if (h->planLength > barLength) {
        const double step = barLength / h->planLength;
        glTranslated(0, (1 - step) / 2, 0);
        glScaled(step, step, 1);
    }
    for (int i = 0; i < h->planLength; ++i) {
        texturedQuad(t.hintStepTextures[i < h->advanced ? 1 : 0], 0, 0, 1, 1);
        glTranslated(1, 0, 0);
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    setViewport(panel);
}

} // namespace morvik
