// The About box: opens around its picture whatever size is asked, closes with OK and with its
// close box, and still opens without its picture.
#include "gui_fixture.h"
#include "screens/about_dialog.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/log.h>
#include <wx/statbmp.h>

namespace morvik {
namespace {

using namespace test;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ScreensEnvironment);

TEST(AboutDialog, OpensAroundItsPictureAndClosesWithOk) {
    AboutMorvikGame about(nullptr, "About Morvik Game", wxSize(400, 300), MORVIK_TEST_ABOUT_PICTURE);
    wxSize sizeShown, clientShown;
    wxPoint centreOffset;
    auto* bitmap = dynamic_cast<wxStaticBitmap*>(about.FindWindow("staticBitmap"));
    auto* ok = dynamic_cast<wxButton*>(about.FindWindow(wxID_OK));
    ASSERT_NE(bitmap, nullptr);
    ASSERT_NE(ok, nullptr);
    wxWindow* button = ok;
    ModalScript script({
        pause(300),
        act([&] {
            sizeShown = about.GetSize();
            clientShown = about.GetClientSize();
            const wxRect screen = wxDisplay(0u).GetClientArea();
            const wxRect placed = about.GetScreenRect();
            centreOffset = (placed.GetTopLeft() - screen.GetTopLeft()) - (screen.GetBottomRight() - placed.GetBottomRight());
        }),
        act([&] {
            if (const char* keep = std::getenv("MORVIK_KEEP_SHOTS"))
                grab(&about).SaveFile(std::string(keep) + "/about.png", wxBITMAP_TYPE_PNG);
        }),
        moveTo(&button, 10, 10),
        pause(100),
        click(),
    });
    const int result = about.ShowModal();
    ASSERT_FALSE(script.timedOut) << "stopped at step " << script.at;
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(bitmap->GetBitmap().GetWidth(), 480);
    EXPECT_EQ(bitmap->GetBitmap().GetHeight(), 640);
    // The picture with its borders, the line and the button row all fit.
    EXPECT_GE(clientShown.GetWidth(), 480 + 10);
    EXPECT_GE(clientShown.GetHeight(), 640 + 10 + ok->GetSize().GetHeight() + 10);
    EXPECT_LE(std::abs(centreOffset.x), 2) << "centred";
    EXPECT_GT(ok->GetPosition().x, clientShown.GetWidth() / 2) << "the button sits at the right";
    EXPECT_EQ(about.GetId(), 10008);
}

// Run on a screen too small for the whole box (its own entry in the test list); on a larger
// one there is nothing to shrink.
TEST(AboutDialog, ShrinksItsPictureIntoAWorkAreaTooSmallForIt) {
    const wxRect work = wxDisplay(0u).GetClientArea();
    if (work.height >= 760) GTEST_SKIP() << "the whole box fits a " << work.height << "-pixel work area";
    AboutMorvikGame about(nullptr, "About Morvik Game", wxSize(400, 300), MORVIK_TEST_ABOUT_PICTURE);
    wxRect placed;
    ModalScript script({
        pause(300),
        act([&] { placed = about.GetScreenRect(); }),
        act([&] { about.Close(); }),
    });
    about.ShowModal();
    ASSERT_FALSE(script.timedOut);
    EXPECT_TRUE(work.Contains(placed)) << placed.y << " + " << placed.height << " in " << work.height;
    EXPECT_LE(std::abs((placed.y - work.y) - (work.GetBottom() - placed.GetBottom())), 2) << "centred";
    const auto* bitmap = dynamic_cast<wxStaticBitmap*>(about.FindWindow("staticBitmap"));
    ASSERT_NE(bitmap, nullptr);
    const wxSize shown = bitmap->GetBitmap().GetSize();
    EXPECT_LT(shown.y, 640);
    EXPECT_NEAR(double(shown.x) / shown.y, 480.0 / 640.0, 0.01) << "in its own proportions";
    EXPECT_GE(about.GetClientSize().GetHeight(), shown.y + about.FindWindow(wxID_OK)->GetSize().GetHeight())
        << "the button row is still there";
}

TEST(AboutDialog, ClosesWithItsCloseBoxAndOpensWithoutItsPicture) {
    wxLog::SetActiveTarget(new wxLogStderr);  // the toolkit reports the missing picture here
    AboutMorvikGame about(nullptr, "About Morvik Game", wxSize(400, 300), "/nonexistent/about.png");
    ModalScript script({
        pause(200),
        act([&] { about.Close(); }),
    });
    // The close box counts as the only button, OK.
    EXPECT_EQ(about.ShowModal(), wxID_OK);
    ASSERT_FALSE(script.timedOut);
    EXPECT_NE(about.FindWindow(wxID_OK), nullptr);
    EXPECT_GE(about.GetClientSize().GetWidth(), 480) << "the empty picture keeps its place";
}

} // namespace
} // namespace morvik

wxIMPLEMENT_APP_NO_MAIN(morvik::test::ScreensTestApp);
