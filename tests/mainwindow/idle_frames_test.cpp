// What the main window draws while the player does nothing: the badge's square alone, at its
// own pace, and nothing at all while the game's time stands still. Runs at scale 1 and, in the
// scaled program, at desktop scale 2, where the badge's square counts physical pixels.
#include "main_window_fixture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace morvik::mainwindow_test {
namespace {

using IdleFramesTest = MainWindowTest;

// The canvas as the X server shows it: what was presented, whatever the back buffer holds.
// Physical pixels, stored bottom row first as Frame reads them.
Frame onScreen(wxGLCanvas* canvas) {
    Display* display = wxGetX11Display();
    XSync(display, False);
    const wxSize size = physicalClientSize(canvas);
    XImage* image = XGetImage(display, canvas->GetXWindow(), 0, 0, unsigned(size.x), unsigned(size.y), AllPlanes,
                              ZPixmap);
    Frame frame;
    if (!image) return frame;
    frame.width = size.x;
    frame.height = size.y;
    frame.rgb.resize(std::size_t(size.x) * std::size_t(size.y) * 3);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const std::size_t k = (std::size_t(size.y - 1 - y) * std::size_t(size.x) + std::size_t(x)) * 3;
            frame.rgb[k] = static_cast<unsigned char>((pixel & image->red_mask) >> 16);
            frame.rgb[k + 1] = static_cast<unsigned char>((pixel & image->green_mask) >> 8);
            frame.rgb[k + 2] = static_cast<unsigned char>(pixel & image->blue_mask);
        }
    XDestroyImage(image);
    return frame;
}

// Pixels that differ between two pictures of the canvas, outside a physical rectangle (origin at
// the lower left, as GL counts; an empty one leaves the whole picture).
long differingOutside(const Frame& a, const Frame& b, const Viewport& except) {
    if (a.width != b.width || a.height != b.height) return -1;
    long differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const int glY = a.height - 1 - y;
            if (x >= except.x && x < except.x + except.width && glY >= except.y && glY < except.y + except.height)
                continue;
            if (a.at(x, y) != b.at(x, y)) ++differing;
        }
    return differing;
}

TEST_F(IdleFramesTest, ABadgeFrameRedrawsOnlyTheBadgeAndLeavesTheRestAsAWholeFrameDrawsIt) {
    awayFromPanels();
    settle();
    GlBackWin* canvas = back();
    ASSERT_TRUE(canvas->badge && canvas->badge->visible());
    const Viewport badge = canvas->slaveViewport(canvas->badge->rect);
    const wxSize physical = physicalClientSize(canvas);
    const Viewport whole{0, 0, physical.x, physical.y};
    // Without GLX_MESA_copy_sub_buffer every frame is a whole one; with it, the badge's frames
    // present its square alone. The fallback is tried on every stack.
    for (const bool partialAllowed : {true, false}) {
        SCOPED_TRACE(partialAllowed ? "badge frames presented alone" : "whole frames only");
        canvas->partialFramesAllowed = partialAllowed;
        testClock.hold();
        const auto frames = canvas->framesDrawn;
        canvas->requestFrame();
        ASSERT_TRUE(pumpUntil([&] { return canvas->framesDrawn > frames; }));
        ASSERT_EQ(canvas->lastPresented, whole);
        const Frame before = onScreen(canvas);

        // The badge's next step: one frame, of the badge's square when it may be presented alone.
        const auto partials = canvas->partialFramesDrawn, wholeFrames = canvas->framesDrawn;
        testClock.advanceMs(100);
        ASSERT_TRUE(pumpUntil([&] { return canvas->framesDrawn > wholeFrames; }));
        const bool presentedAlone = canvas->partialFramesDrawn > partials;
        if (partialAllowed && presentedAlone) {
            EXPECT_EQ(canvas->lastPresented, badge) << "the square in physical pixels";
            EXPECT_LT(double(badge.width) * badge.height, 0.03 * physical.x * physical.y);
        } else {
            EXPECT_FALSE(presentedAlone);
            EXPECT_EQ(canvas->lastPresented, whole);
        }
        const Frame badgeFrame = onScreen(canvas);
        EXPECT_EQ(differingOutside(before, badgeFrame, badge), 0) << "nothing outside the badge changed";

        // A whole frame at the same moment shows the same window.
        const auto frames2 = canvas->framesDrawn;
        canvas->requestFrame();
        ASSERT_TRUE(pumpUntil([&] { return canvas->framesDrawn > frames2; }));
        EXPECT_EQ(canvas->lastPresented, whole);
        // (Inside the square the badge has turned on: its springs report the state they left at
        // their previous step.)
        EXPECT_EQ(differingOutside(onScreen(canvas), badgeFrame, badge), 0)
            << "outside the badge the window shows what a whole frame draws";
        testClock.resume();
    }
    canvas->partialFramesAllowed = true;
}

TEST_F(IdleFramesTest, NothingIsDrawnWhileTheGamesTimeStandsStillAndTheClocksSecondRedrawsThePanels) {
    dragOneRow();
    awayFromPanels();
    settle();
    ASSERT_GT(app.game.movesCount, 0u) << "the game clock runs";
    // The cell the pointer left wobbles back to rest first. Its springs report the state of
    // their previous step, so a board that looked still can take one more step of motion: a
    // frame drawn then is a frame of something moving. What must not happen is a board frame
    // while nothing moves, counted at each board frame as it is presented.
    ASSERT_TRUE(pumpUntil([&] { return !board()->anythingMoving(); }, 15000));
    int stillBoardFrames = 0;
    board()->beforeSwap = [&] {
        if (!board()->anythingMoving()) ++stillBoardFrames;
    };
    testClock.hold();
    const auto panelFrames = back()->framesDrawn;
    // The frame timer still wakes (the badge's next step is due at a time that never comes):
    // three wake-ups draw nothing.
    const auto wakes = board()->updatesRun;
    ASSERT_TRUE(pumpUntil([&] { return board()->updatesRun >= wakes + 3; }));
    EXPECT_EQ(stillBoardFrames, 0);
    EXPECT_EQ(back()->framesDrawn, panelFrames);

    // The game clock's next second shows in its panel: a whole frame of the panels, none of the
    // board.
    const auto seconds = app.game.secondsCount;
    testClock.advanceMs(1001);
    ASSERT_TRUE(pumpUntil([&] { return app.game.secondsCount > seconds && back()->framesDrawn > panelFrames; }));
    const wxSize physical = physicalClientSize(back());
    ASSERT_TRUE(pumpUntil([&] { return back()->lastPresented == Viewport{0, 0, physical.x, physical.y}; }));
    EXPECT_EQ(stillBoardFrames, 0);
    board()->beforeSwap = nullptr;
    testClock.resume();
}

// A size change is a change the window reports: with the game's time standing still and nothing
// else changed, both canvases draw a whole frame at their new size.
TEST_F(IdleFramesTest, ASizeChangeAloneRedrawsBothCanvasesAtTheirNewSize) {
    awayFromPanels();
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !board()->anythingMoving(); }, 15000));
    testClock.hold();
    const wxSize panelsBefore = back()->GetClientSize(), boardBefore = board()->GetClientSize();
    const auto boardFrames = board()->framesDrawn, panelFrames = back()->framesDrawn;
    window->SetClientSize(window->GetClientSize() + wxSize(60, 40));
    ASSERT_TRUE(pumpUntil([&] {
        return back()->GetClientSize() != panelsBefore && board()->GetClientSize() != boardBefore &&
               board()->framesDrawn > boardFrames && back()->framesDrawn > panelFrames;
    }));
    const wxSize physical = physicalClientSize(back());
    EXPECT_TRUE(pumpUntil([&] { return back()->lastPresented == Viewport{0, 0, physical.x, physical.y}; }))
        << "the panels' frame covers the new size";
    // The board canvas' last frame was drawn for the size it has now.
    EXPECT_TRUE(pumpUntil([&] {
        return board()->clientWidth == board()->GetClientSize().x && board()->clientHeight == board()->GetClientSize().y;
    }));
    testClock.resume();
}

} // namespace
} // namespace morvik::mainwindow_test
