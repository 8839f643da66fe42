// The main window made while the start screen waits for the player: hidden, it uploads its
// pictures and draws the parts of its first frame; shown, it only draws.
#include "main_window_fixture.h"

#include "render/pictures_ahead.h"

namespace morvik::mainwindow_test {
namespace {

// Pixels that differ by more than rounding between two frames, outside the badge's square
// (the badge turns with time). Both read from the back buffer, rows from the bottom.
long differingOutside(const Frame& a, const Frame& b, const Viewport& badge) {
    long differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (x >= badge.x && x < badge.x + badge.width && y >= badge.y && y < badge.y + badge.height) continue;
            const std::size_t k = (std::size_t(y) * std::size_t(a.width) + std::size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                if (std::abs(a.rgb[k + c] - b.rgb[k + c]) > 8) {
                    ++differing;
                    break;
                }
        }
    return differing;
}

class DrawnAheadTest : public MainWindowTest {
protected:
    // No window yet: the test makes it the way the start screen does.
    void SetUp() override { prepareGame(); }

    // What the panel canvas' first frame on screen showed.
    struct FirstFrame {
        bool seen = false;
        double fade = -1;
        std::uint64_t boardUploads = 0, panelUploads = 0;
        // Pixels read from its back buffer into a marked buffer: a back buffer smaller than the
        // window leaves the marks.
        std::array<unsigned char, 3> centre{1, 2, 3}, farCorner{1, 2, 3};
    };
};

TEST_F(DrawnAheadTest, TheWindowMadeWhileTheStartScreenWaitsUploadsNothingOnceShown) {
    app.gameChoiceOpen = true;
    decodeMainWindowPicturesAhead(app.game);
    ASSERT_TRUE(pumpUntil([] { return picturesAhead().finished(); }));
    app.prepareMainWindow();
    MainDlg* made = app.preparedWindow;
    ASSERT_NE(made, nullptr) << "made on an X11 display";
    window = made;
    ASSERT_TRUE(pumpUntil([&] {
        return board()->framesDrawn > 0 && back()->texturesLoaded && back()->nextFrameAtMs() == GlBackWin::kNoFrame;
    }));
    pump(50);
    EXPECT_FALSE(made->IsShown());
    EXPECT_EQ(board()->framesShown, 0u);
    EXPECT_EQ(back()->framesDrawn, 0u) << "nothing presented while hidden";
    EXPECT_FALSE(back()->firstFrameReported);
    const std::uint64_t boardUploads = board()->textures.uploads;
    const std::uint64_t panelUploads = back()->panelResources.textures.uploads;
    EXPECT_GT(boardUploads, 0u);
    EXPECT_GT(panelUploads, 0u);

    FirstFrame first;
    back()->beforeSwap = [&] {
        if (first.seen) return;
        first.seen = true;
        first.fade = back()->fade.y;
        first.boardUploads = board()->textures.uploads;
        first.panelUploads = back()->panelResources.textures.uploads;
        const wxSize size = physicalClientSize(back());
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(size.x / 2, size.y / 2, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, first.centre.data());
        glReadPixels(size.x - 1, size.y - 1, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, first.farCorner.data());
    };
    ASSERT_TRUE(app.openMainWindow());
    EXPECT_EQ(app.mainWindow, made) << "the window made ahead is the one shown";
    EXPECT_EQ(app.preparedWindow, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return back()->firstFrameReported; }));
    back()->beforeSwap = nullptr;
    ASSERT_TRUE(first.seen);
    EXPECT_EQ(first.boardUploads, boardUploads) << "the board's pictures were all uploaded ahead";
    EXPECT_EQ(first.panelUploads, panelUploads) << "the panels' pictures were all uploaded ahead";
    EXPECT_LT(first.fade, 0.05) << "the fade starts with the first frame shown";
    const std::array<unsigned char, 3> mark{1, 2, 3};
    EXPECT_NE(first.centre, mark) << "the first frame's back buffer has the shown window's size";
    EXPECT_NE(first.farCorner, mark) << "the first frame's back buffer has the shown window's size";

    // Once faded in, it shows what a window opened the ordinary way shows.
    attachShownWindow();
    const Frame ahead = capture();
    app.mainWindow->Close();
    ASSERT_TRUE(pumpUntil([&] { return app.mainWindow == nullptr; }));
    ASSERT_TRUE(app.openMainWindow());
    attachShownWindow();
    const Frame ordinary = capture();
    ASSERT_EQ(ahead.width, ordinary.width);
    ASSERT_EQ(ahead.height, ordinary.height);
    ASSERT_TRUE(back()->badge);
    EXPECT_EQ(differingOutside(ahead, ordinary, back()->slaveViewport(back()->badge->rect)), 0);
}

TEST_F(DrawnAheadTest, NoWindowIsMadeAheadBeforeAGameCanBeChosenOrAfterTheStartScreen) {
    decodeMainWindowPicturesAhead(app.game);
    ASSERT_TRUE(pumpUntil([] { return picturesAhead().finished(); }));
    app.gameChoiceOpen = false;
    app.prepareMainWindow();
    EXPECT_EQ(app.preparedWindow, nullptr) << "not before a game can be chosen";
    app.gameChoiceOpen = true;
    app.startScreenOver = true;
    app.prepareMainWindow();
    EXPECT_EQ(app.preparedWindow, nullptr) << "a choice made: the main window opens the ordinary way";
    app.startScreenOver = false;
}

} // namespace
} // namespace morvik::mainwindow_test
