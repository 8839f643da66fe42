// The main window on desktops unlike the test screen: at the desktop scale the test runs at
// (2 on a 2560 x 1600 screen), and resized by the player to another shape.
#include <cstdlib>

#include "hud/info_panels.h"
#include "main_window_fixture.h"

namespace morvik::mainwindow_test {
namespace {

using ScaledWindowTest = MainWindowTest;

// The scale the desktop announces through GDK_SCALE, 1 without it.
double announcedScale() {
    const char* value = std::getenv("GDK_SCALE");
    return value && *value ? std::atof(value) : 1.0;
}

// The share of a frame's pixels in a rectangle (physical pixels, rows from the top) that are
// not black: what was never drawn stays black.
double drawnShare(const Frame& f, int x0, int y0, int width, int height) {
    long drawn = 0;
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x) {
            const auto p = f.at(x, y);
            if (p[0] + p[1] + p[2] > 30) ++drawn;
        }
    return double(drawn) / double(std::max(1, width * height));
}

void expectEveryQuarterDrawn(const Frame& f, double least, const char* what) {
    for (int qy = 0; qy < 2; ++qy)
        for (int qx = 0; qx < 2; ++qx)
            EXPECT_GT(drawnShare(f, qx * f.width / 2, qy * f.height / 2, f.width / 2, f.height / 2), least)
                << what << ", quarter " << qx << "," << qy;
}

class ScaledWindowPlay : public ScaledWindowTest {
protected:
    // The size of a texture of the canvas' own context, asked while it draws its next frame.
    template <typename Canvas>
    wxSize textureSize(Canvas* canvas, GLuint name) {
        wxSize size;
        bool asked = false;
        canvas->beforeSwap = [&] {
            glBindTexture(GL_TEXTURE_2D, name);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &size.x);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &size.y);
            asked = true;
        };
        canvas->requestFrame();
        EXPECT_TRUE(pumpUntil([&] { return asked; }));
        canvas->beforeSwap = nullptr;
        return size;
    }

    // Drags one row by one cell to the right from a cell whose press is a plain line drag (a
    // press on a colour already on its line starts the full path move instead: that cell is
    // let go and the next one tried); the board's own pixels.
    void expectOneCellDragMovesOneRow() {
        const int n = int(app.game.boardSize);
        const wxSize canvas = board()->GetClientSize();
        const int cw = canvas.x / n, ch = canvas.y / n;
        for (int row = 0; row < n; ++row)
            for (int col = 0; col + 1 < n; ++col) {
                if (app.game.currentBoard.cell(row, col) == 0) continue;
                const wxPoint from{col * cw + cw / 2, row * ch + ch / 2};
                const Matrix before = app.game.currentBoard;
                const unsigned moves = app.game.movesCount;
                moveTo(from, board());
                sim.MouseDown();
                pump(60);
                if (app.game.phase != LineDrag) {
                    sim.MouseUp();
                    pumpUntil([&] { return app.game.phase == Idle; }, 5000);
                    settle();
                    continue;
                }
                for (int k = 1; k <= 6; ++k) moveTo(from + wxPoint(cw * k / 6, 0), board());
                sim.MouseUp();
                ASSERT_TRUE(pumpUntil([&] { return app.game.movesCount == moves + 1; }, 5000)) << "the drag made no move";
                settle();
                Matrix right = before, left = before;
                right.rotateRow(1, row);
                left.rotateRow(n - 1, row);
                EXPECT_TRUE(app.game.currentBoard == right || app.game.currentBoard == left)
                    << "row " << row << " turned by exactly one cell, the others untouched";
                return;
            }
        FAIL() << "no cell to drag";
    }
};

TEST_F(ScaledWindowPlay, TheCanvasesFillTheirWindowsAndTheBoardPlaysAtTheDesktopScale) {
    const double scale = announcedScale();
    EXPECT_DOUBLE_EQ(pixelScale(back()), scale);
    app.runCommand(CMD_NEW_GAME_5);
    settle();
    const Frame panels = capture();
    EXPECT_EQ(panels.width, int(std::lround(window->GetClientSize().x * scale)));
    expectEveryQuarterDrawn(panels, 0.95, "panel canvas");
    const Frame cells = nextFrameOf(board());
    EXPECT_EQ(cells.width, int(std::lround(board()->GetClientSize().x * scale)));
    expectEveryQuarterDrawn(cells, 0.6, "board canvas");
    screenshot("scaled-main-5");
    expectOneCellDragMovesOneRow();

    // A panel button: the setup strip of the menu opens the setup panel.
    const LayoutRect menu = table().at("menu:");
    awayFromPanels();
    click(centre(menuStrip(menu, 0)));
    EXPECT_TRUE(pumpUntil([&] { return app.game.panelMode == PANEL_SETUP; }, 3000));
    awayFromPanels();
    app.runCommand(CMD_NEW_GAME_3);
    settle();
}

// At scale 2 every texture is made from the twice-size picture, and at the natural size the
// background is copied pixel for pixel: its hard edges arrive as sharp as they were drawn.
TEST_F(ScaledWindowPlay, AtScaleTwoTheTexturesAreTheTwiceSizePicturesAndStaySharp) {
    // The help books hold their pages once each: a 2x page is not a page of its own.
    const HelpPageSets pages = collectHelpPages(app.game.dataPath(true));
    EXPECT_EQ(pages.generalHelp.size(), 7u);
    EXPECT_EQ(pages.contextHelp.size(), 1u);
    for (const auto* book : {&pages.generalHelp, &pages.contextHelp})
        for (const std::string& page : *book) EXPECT_EQ(page.find("@2x"), std::string::npos) << page;

    if (announcedScale() < 1.5) GTEST_SKIP() << "the desktop is not at scale 2";
    ASSERT_EQ(window->GetSize().x, back()->masterRect.width) << "the window is at its natural size";
    auto picture = [&](const std::string& path) {
        wxImage image;
        EXPECT_TRUE(loadPicture(path, image)) << path;
        return image.GetSize();
    };
    struct Case {
        const char* what;
        wxSize texture;
        std::string file;
    };
    const std::string sizeFolder = app.game.dataPath(false), common = app.game.dataPath(true);
    // The "solved" pictures are read once a win shows them.
    app.game.wonFlag = true;
    board()->requestFrame();
    ASSERT_TRUE(pumpUntil([&] { return board()->solvedPictures.names[0] != 0; }));
    const PanelTextures& panels = back()->panelResources.textures;
    std::vector<Case> cases = {
        {"board cell", textureSize(board(), board()->textures.cellTextures[1]), sizeFolder + "1.png"},
        {"board tile", textureSize(board(), board()->textures.cellTextures[0]), sizeFolder + "t1.png"},
        {"solved overlay", textureSize(board(), board()->solvedPictures.names[0]), common + "EQ0.png"},
        {"panel cell", textureSize(back(), panels.panelCellTextures[1]), sizeFolder + "1.png"},
        {"background", textureSize(back(), panels.backgroundTexture), sizeFolder + "background.png"},
        {"hint step", textureSize(back(), panels.hintStepTextures[0]), common + "hint-schedule.png"},
        {"badge", textureSize(back(), panels.badgeTexturesByFile.at("3b.png")), common + "3b.png"},
    };
    app.game.wonFlag = false;
    back()->panelResources.font.loaded || back()->panelResources.font.LoadFont();
    cases.push_back({"font", textureSize(back(), back()->panelResources.font.glyphTexture), common + "font.png"});
    // No cell of the 3 x 3 board is shown larger than its picture.
    EXPECT_GE(cases[0].texture.x, int(std::lround(2.0 * board()->GetClientSize().x / app.game.boardSize)));
    for (const Case& c : cases) {
        const wxSize once = picture(c.file), twice = picture(doubleSizePath(c.file));
        EXPECT_GE(twice.x, 2 * once.x) << c.what << ": the data set's 2x picture";
        EXPECT_EQ(twice.x * once.y, twice.y * once.x) << c.what << ": in the same proportions";
        EXPECT_EQ(c.texture, twice) << c.what << ": the texture is the 2x picture";
    }

    // A row of the background in the gap between the left column and the board, across the
    // column card's rim and shadow: the frame's pixels equal the 2x picture's. The 1x picture
    // magnified would spread each edge over two or three pixels.
    wxImage sharp;
    ASSERT_TRUE(loadPicture(doubleSizePath(sizeFolder + "background.png"), sharp));
    const Frame shot = capture();
    ASSERT_EQ(shot.width, sharp.GetWidth());
    const LayoutRect frame = table().at("frame:");
    const int y = 2 * (frame.y + frame.height / 2), x0 = 2 * frame.x - 24, x1 = 2 * frame.x + 8;
    int edges = 0;
    for (int x = x0; x < x1; ++x) {
        const auto got = shot.at(x, y);
        const int want[3] = {sharp.GetRed(x, y), sharp.GetGreen(x, y), sharp.GetBlue(x, y)};
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 3) << "pixel " << x << "," << y;
        if (x > x0 && std::abs(int(sharp.GetGreen(x, y)) - int(sharp.GetGreen(x - 1, y))) >= 12) ++edges;
    }
    EXPECT_GT(edges, 0) << "the row crosses an edge of the picture";
}

TEST_F(ScaledWindowPlay, AResizedWindowShowsTheSamePictureScaledAndStillPlays) {
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(resolvePath(app.game.dataPath(false) + "background.png"), wxBITMAP_TYPE_PNG));
    const wxSize natural = picture.GetSize();
    const double scale = pixelScale(back());
    // Narrower than the layout: paper bands above and below.
    const wxSize smaller{natural.x * 3 / 4, natural.y};
    window->SetSize(smaller);
    ASSERT_TRUE(pumpUntil([&] { return window->GetSize() == smaller && back()->GetClientSize() == smaller; }));
    settle();
    const LayoutView& view = back()->view;
    EXPECT_NEAR(view.factor, 0.75, 1e-9);
    EXPECT_EQ(view.offsetX, 0);
    EXPECT_GT(view.offsetY, 0);
    const Frame shot = capture();
    // Points of the picture no panel covers, where the view puts them.
    const LayoutRect stat = table().at("stat:"), frame = table().at("frame:");
    const wxPoint points[] = {{12, 12}, {natural.x - 12, natural.y - 12}, {stat.x + 8, stat.y + stat.height - 8},
                              {frame.x - 10, frame.y + frame.height / 2}};
    for (const wxPoint& p : points) {
        const int x = int((view.offsetX + view.factor * p.x) * scale), y = int((view.offsetY + view.factor * p.y) * scale);
        const auto got = shot.at(x, y);
        const int want[3] = {picture.GetRed(p.x, p.y), picture.GetGreen(p.x, p.y), picture.GetBlue(p.x, p.y)};
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 16) << "layout point " << p.x << "," << p.y;
    }
    // The band above the layout has the picture's paper colour (its lower left corner).
    const auto band = shot.at(shot.width / 2, 1);
    const int bottom = natural.y - 1;
    EXPECT_NEAR(band[0], picture.GetRed(0, bottom), 3);
    EXPECT_NEAR(band[1], picture.GetGreen(0, bottom), 3);
    EXPECT_NEAR(band[2], picture.GetBlue(0, bottom), 3);
    // The board sits on the scaled frame and its drags still take the row under the pointer.
    const LayoutRect placed = view.toWindow(frame);
    EXPECT_EQ(board()->GetRect(), wxRect(placed.x, placed.y, placed.width, placed.height));
    expectOneCellDragMovesOneRow();
    // The hit areas follow: the menu's setup strip, where the view shows it.
    awayFromPanels();
    click(centre(view.toWindow(menuStrip(table().at("menu:"), 0))));
    EXPECT_TRUE(pumpUntil([&] { return app.game.panelMode == PANEL_SETUP; }, 3000));
    awayFromPanels();
    screenshot("resized-main");

    // The size is remembered for this board size and comes back at the next layout.
    window->Close();
    ASSERT_TRUE(pumpUntil([&] { return app.mainWindow == nullptr; }));
    EXPECT_EQ(app.game.config->readLong("MV3/width", 0), smaller.x);
    EXPECT_EQ(app.game.config->readLong("MV3/height", 0), smaller.y);
    ASSERT_TRUE(app.openMainWindow());
    window = dynamic_cast<MainDlg*>(app.mainWindow);
    ASSERT_TRUE(pumpUntil([&] { return back()->framesDrawn > 0; }));
    EXPECT_EQ(window->GetSize(), smaller);
    // Back to the natural size for the tests after this one.
    app.game.config->writeLong("MV3/width", natural.x);
    app.game.config->writeLong("MV3/height", natural.y);
    window->layOut();
    settle();
    EXPECT_EQ(window->GetSize(), natural);
}

} // namespace
} // namespace morvik::mainwindow_test
