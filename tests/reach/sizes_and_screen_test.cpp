// Every board size played in its own window, the type and tournament buttons after a size
// change, and the full-screen switch.
#include "reach_fixture.h"

namespace morvik::reach_test {
namespace {

using SizesTest = ReachTest;

TEST_F(SizesTest, EverySizePlaysInItsOwnWindowAndTheChoiceButtonsKeepWorking) {
    const std::pair<int, int> sizes[] = {
        {5, CMD_NEW_GAME_5}, {7, CMD_NEW_GAME_7}, {11, CMD_NEW_GAME_11}, {13, CMD_NEW_GAME_13}};
    for (const auto& [n, command] : sizes) {
        SCOPED_TRACE("size " + std::to_string(n));
        app.runCommand(command);
        settle();
        ASSERT_EQ(app.game.boardSize, unsigned(n));
        EXPECT_NE(app.game.dataPath(false).find("/MV" + std::to_string(n) + "/"), std::string::npos);
        wxImage picture;
        ASSERT_TRUE(picture.LoadFile(resolvePath(app.game.dataPath(false) + "background.png"), wxBITMAP_TYPE_PNG));
        EXPECT_EQ(window->GetSize(), picture.GetSize());
        EXPECT_GE(board()->textures.cellTextures.size(), std::size_t(n + 2)) << "a picture for every colour";
        screenshot("main-size-" + std::to_string(n));

        // A row dragged with the mouse is one move.
        dragOneRow();
        EXPECT_EQ(app.game.movesCount, 1u);

        // The type buttons of the matrix menu start a game of their type at the size being
        // played, in the same layout; a new game of that size keeps the type.
        chooseFromMatrixMenu("mv_3_z:");
        EXPECT_EQ(app.game.gameType, ZEN);
        EXPECT_EQ(app.game.boardSize, unsigned(n));
        EXPECT_EQ(window->GetSize(), picture.GetSize());
        EXPECT_FALSE(app.game.tournamentActive);
        app.runCommand(command);
        settle();
        EXPECT_EQ(app.game.boardSize, unsigned(n));
        EXPECT_EQ(app.game.gameType, ZEN) << "a new game keeps the type";
        chooseFromMatrixMenu("mv_3_h:");
        EXPECT_EQ(app.game.gameType, HIDDEN);

        app.runCommand(command);
        settle();
        chooseFromMatrixMenu("mv3:");
        EXPECT_TRUE(app.game.tournamentActive);
        EXPECT_EQ(app.game.boardSize, unsigned(n)) << "every type at the size being played";
        chooseFromMatrixMenu("mv_3_b:");
        EXPECT_EQ(app.game.gameType, BASIC);
        EXPECT_FALSE(app.game.tournamentActive) << "choosing a type ends the tournament";
    }
}

// The matrix menu offers the five sizes beside the types: a size starts a game of the type being
// played at that size, laid out for it, and the size being played is framed; a size chosen in
// a tournament ends it, as the keys and the menu do.
TEST_F(SizesTest, TheMatrixMenuOffersEverySizeBesideTheTypes) {
    app.runCommand(CMD_NEW_GAME_3);
    settle();
    chooseFromMatrixMenu("mv_3_h:");
    ASSERT_EQ(app.game.gameType, HIDDEN);
    awayFromPanels();
    moveTo(centre(table()["matrix_menu:"]));
    ASSERT_TRUE(pumpUntil([&] { return app.game.panelMode == 64; }, 2000));
    screenshot("chooser-with-sizes");
    for (const std::uint32_t n : {7u, 13u, 5u, 3u}) {
        SCOPED_TRACE(n);
        const std::string key = "size_" + std::to_string(n) + ":";
        ASSERT_GT(table()[key].width, 0) << key << " is in the layout";
        chooseFromMatrixMenu(key.c_str());
        ASSERT_TRUE(pumpUntil([&] { return app.game.boardSize == n; }, 10000));
        settle();
        EXPECT_EQ(app.game.gameType, HIDDEN) << "the type being played";
        wxImage picture;
        ASSERT_TRUE(picture.LoadFile(resolvePath(app.game.dataPath(false) + "background.png"), wxBITMAP_TYPE_PNG));
        EXPECT_EQ(window->GetSize(), picture.GetSize()) << "laid out for the size";
    }
    chooseFromMatrixMenu("mv3:");
    ASSERT_TRUE(app.game.tournamentActive);
    chooseFromMatrixMenu("size_5:");
    ASSERT_TRUE(pumpUntil([&] { return app.game.boardSize == 5u; }, 10000));
    EXPECT_FALSE(app.game.tournamentActive) << "another size ends the tournament";
}

// The switch is stored at once: every test leaves it off again for the tests after it.
class FullScreenTest : public ReachTest {
protected:
    void TearDown() override {
        app.game.config->writeBool("FullScreenOn", false);
        app.game.config->flush();
        app.game.switches.fullScreen = false;
        ReachTest::TearDown();
    }
};

TEST_F(FullScreenTest, TheSwitchScalesTheWindowOverTheScreenAndBack) {
    const wxRect screen = wxGetClientDisplayRect();
    const wxSize normal = window->GetSize();
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        // Rectangles are layout pixels: the view shows them where the player sees them.
        click(centre(back()->view.toWindow(menuStrip(table().at("menu:"), 0))));
        ASSERT_EQ(app.game.panelMode, 16);
        click(centre(back()->view.toWindow(window->setupPanel->checkButtons[settingRow(CMD_FULL_SCREEN)]->rect)));
        EXPECT_TRUE(pumpUntil([&] { return app.game.switches.fullScreen == on; }, 5000));
        // The X server resizes the window in its own time.
        pumpUntil([&] {
            const wxRect r = window->GetRect();
            return on ? std::abs(r.width - screen.width) <= 1 && std::abs(r.height - screen.height) <= 1
                      : r.GetSize() == normal;
        }, 5000);
        settle();
        EXPECT_EQ(app.game.switches.fullScreen, on);
        EXPECT_NE(configFileText().find(on ? "FullScreenOn=1" : "FullScreenOn=0"), std::string::npos)
            << "written at once";
        EXPECT_EQ(app.game.panelMode, 16) << "the setup panel stays open to show the switch";
        const wxRect rect = window->GetRect();
        if (on) {
            EXPECT_EQ(rect.GetPosition(), screen.GetPosition());
            EXPECT_NEAR(rect.width, screen.width, 1);
            EXPECT_NEAR(rect.height, screen.height, 1);
            screenshot("full-screen");
        } else {
            EXPECT_EQ(rect.GetSize(), normal);
            EXPECT_EQ(rect.x, screen.x + (screen.width - normal.x) / 2);
        }
        // The layout scaled by one factor (or not at all), centred; the board plays there.
        LayoutTable t = table();
        const LayoutView& view = back()->view;
        if (on) {
            EXPECT_NEAR(view.factor, std::min(double(rect.width) / normal.x, double(rect.height) / normal.y), 1e-9);
            EXPECT_TRUE(view.offsetX == 0 || view.offsetY == 0) << "centred along one axis only";
        } else {
            EXPECT_EQ(view.factor, 1.0);
        }
        const LayoutRect frame = view.toWindow(t["frame:"]);
        EXPECT_EQ(board()->GetRect(), wxRect(frame.x, frame.y, frame.width, frame.height));
        const LayoutRect natural = t["frame:"];
        EXPECT_NEAR(double(board()->GetSize().x) / board()->GetSize().y, double(natural.width) / natural.height, 0.01)
            << "the board keeps its shape";
        EXPECT_EQ(window->timePanel->rect, t["time:"]);
        EXPECT_EQ(window->choiceButtons[4]->rect, t["mv_3_z:"]);
        EXPECT_EQ(back()->GetClientSize(), window->GetClientSize());
        EXPECT_EQ(board()->input.cellWidth, board()->GetClientSize().x / 3) << "the board input knows the new size";

        // The next start reads the switch.
        app.loadSettings();
        EXPECT_EQ(app.game.switches.fullScreen, on);
        awayFromPanels();
    }
}

TEST_F(FullScreenTest, ASizeChangeInFullScreenStaysFullScreen) {
    app.runCommand(CMD_FULL_SCREEN);
    app.runCommand(CMD_NEW_GAME_13);
    settle();
    const wxRect screen = wxGetClientDisplayRect();
    EXPECT_NEAR(window->GetSize().x, screen.width, 1);
    EXPECT_NEAR(window->GetSize().y, screen.height, 1);
    screenshot("full-screen-13");
    app.runCommand(CMD_FULL_SCREEN);
    settle();
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(resolvePath(app.game.dataPath(false) + "background.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(window->GetSize(), picture.GetSize());
    EXPECT_EQ(back()->view.factor, 1.0);
}

} // namespace
} // namespace morvik::reach_test
