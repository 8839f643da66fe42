// A small screen with a desktop panel: 1280 x 720, its lowest 40 pixels announced as taken
// through _NET_WORKAREA on the root window (the test's command sets it before it starts).
#include "main_window_fixture.h"
#include "screens/about_dialog.h"

#include <wx/statbmp.h>

namespace morvik::mainwindow_test {
namespace {

using WorkAreaTest = MainWindowTest;

TEST_F(WorkAreaTest, TheMainWindowIsShrunkIntoTheWorkAreaForEveryBoardSize) {
    // Without a running window manager GTK may not take the announced area (it checks the
    // manager's own window); the placement is checked against the area the toolkit reports,
    // which is 1280 x 720 at most, so the natural layout never fits either way.
    const wxRect work = workAreaOf(window);
    ASSERT_LE(work.height, 720);
    for (const int command : {CMD_NEW_GAME_3, CMD_NEW_GAME_13, CMD_NEW_GAME_5}) {
        app.runCommand(command);
        settle();
        SCOPED_TRACE("size " + std::to_string(app.game.boardSize));
        const wxRect rect = window->GetRect();
        EXPECT_TRUE(work.Contains(rect)) << rect.x << "," << rect.y << " " << rect.width << " x " << rect.height;
        const LayoutRect natural = back()->masterRect;
        ASSERT_GT(natural.height, work.height) << "the layout does not fit as it is";
        EXPECT_LT(back()->view.factor, 1.0);
        EXPECT_EQ(rect.height, work.height) << "as large as the area allows";
        EXPECT_NEAR(rect.x - work.x, work.GetRight() - rect.GetRight(), 1) << "centred";
        // The board keeps the layout's shape and takes presses where it is shown.
        const LayoutRect frame = back()->view.toWindow(table().at("frame:"));
        EXPECT_EQ(board()->GetRect(), wxRect(frame.x, frame.y, frame.width, frame.height));
    }
    screenshot("work-area-5");
    app.runCommand(CMD_NEW_GAME_3);
    settle();
}

TEST_F(WorkAreaTest, TheAboutBoxOpensInsideTheWorkArea) {
    const wxRect work = workAreaOf(window);
    AboutMorvikGame about(window, "About Morvik Game", wxSize(400, 300), MORVIK_TEST_ABOUT_PICTURE);
    about.Show();
    ASSERT_TRUE(pumpUntil([&] { return about.IsShownOnScreen(); }));
    pump(60);
    const wxRect rect = about.GetScreenRect();
    EXPECT_TRUE(work.Contains(rect)) << rect.x << "," << rect.y << " " << rect.width << " x " << rect.height;
    EXPECT_NEAR(rect.x - work.x, work.GetRight() - rect.GetRight(), 2) << "centred";
    // Whole where it fits, else shrunk in its own proportions (a screen too small for it is
    // the About box test's own case).
    const auto* picture = dynamic_cast<wxStaticBitmap*>(about.FindWindow("staticBitmap"));
    ASSERT_NE(picture, nullptr);
    const wxSize shown = picture->GetBitmap().GetSize();
    EXPECT_LE(shown.y, 640);
    EXPECT_NEAR(double(shown.x) / shown.y, 480.0 / 640.0, 0.01);
    EXPECT_NE(about.FindWindow(wxID_OK), nullptr);
    about.Hide();
}

} // namespace
} // namespace morvik::mainwindow_test
