// A changed board on the real main window: whichever key, menu entry or panel changed it, the
// hint on show ends, another size gets its own layout and the next win flashes again.
#include "reach_fixture.h"

#include "hud/command_menu.h"
#include "render/pictures_ahead.h"

namespace morvik::reach_test {
namespace {

using BoardChangeTest = ReachTest;

bool hintShown() { return wxGetApp().hintSlot.busy(); }

TEST_F(BoardChangeTest, TheHintOnShowEndsWithEveryKeyAndMenuChangeOfTheBoard) {
    struct Change {
        const char* name;
        std::function<void()> act;
    };
    const Change changes[] = {
        {"Ctrl+R", [&] { key('r', wxMOD_CONTROL, 100); }},
        {"Ctrl+1", [&] { key('1', wxMOD_CONTROL, 100); }},
        {"Ctrl+2", [&] { key('2', wxMOD_CONTROL, 100); }},
        {"Load from the menu", [&] {
             std::unique_ptr<wxMenu> menu = makeCommandMenu(app.game);
             wxCommandEvent chosen(wxEVT_MENU, CMD_LOAD_GAME);
             menu->ProcessEvent(chosen);
             pump(100);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        app.runCommand(CMD_NEW_GAME_3);
        settle();
        app.game.saveGame();
        key('h', wxMOD_NONE, 100);
        ASSERT_TRUE(pumpUntil(hintShown, 10000)) << "the hint shows";
        ASSERT_TRUE(pumpUntil([&] { return app.game.panelMode == PANEL_HINT || app.game.panelMode == PANEL_GAME; }));
        change.act();
        EXPECT_TRUE(pumpUntil([] { return !hintShown(); }, 3000)) << "the old board's arrow is gone";
        EXPECT_EQ(app.game.panelMode, PANEL_GAME);
    }
}

// A size key decodes the new size's pictures on a worker thread while the board in play stays;
// keys pressed faster than that end at the last one, with its own pictures and nothing of the
// sizes passed over left behind.
TEST_F(BoardChangeTest, SizeKeysInQuickSuccessionEndAtTheLastSizeWithItsOwnPictures) {
    // Ctrl+digit, or the menu's entry for the same new game.
    struct Choice {
        char digit;
        bool fromMenu = false;
    };
    struct Keys {
        const char* what;
        std::vector<Choice> choices;
        unsigned size;
    };
    const Keys cases[] = {
        {"one size", {{'5'}}, 13},
        {"one size from the menu", {{'5', true}}, 13},
        {"a size, then another", {{'5'}, {'3'}}, 7},
        {"a size by key, then another from the menu", {{'5'}, {'3', true}}, 7},
        {"a size from the menu, then the size in play by key", {{'4', true}, {'1'}}, 3},
        {"a size, then the size in play", {{'4'}, {'1'}}, 3},
    };
    for (const Keys& c : cases) {
        SCOPED_TRACE(c.what);
        app.runCommand(CMD_NEW_GAME_3);
        settle();
        for (const Choice& choice : c.choices) {
            if (!choice.fromMenu) {
                key(choice.digit, wxMOD_CONTROL, 0);
                continue;
            }
            std::unique_ptr<wxMenu> menu = makeCommandMenu(app.game);
            wxCommandEvent chosen(wxEVT_MENU, CMD_NEW_GAME_3 + (choice.digit - '1'));
            menu->ProcessEvent(chosen);
            // The choice is carried out once the menu has closed: here, before the next one.
            wxTheApp->ProcessPendingEvents();
        }
        ASSERT_TRUE(pumpUntil([&] { return app.game.boardSize == c.size && board()->textures.sizeFolder == app.game.dataPath(false); },
                              20000));
        settle();
        EXPECT_EQ(app.game.boardSize, c.size) << "no size passed over comes after";
        const std::vector<std::string>& cells = window->pictures.cellPicturePaths();
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front(), resolvePath(app.game.dataPath(false) + "1.png"));
        EXPECT_EQ(board()->textures.cellTextures.size(), cells.size() + 1);
        EXPECT_EQ(picturesAhead().picturesHeld(), 0u) << "no decoded picture left behind";
        wxImage picture;
        ASSERT_TRUE(picture.LoadFile(resolvePath(app.game.dataPath(false) + "background.png"), wxBITMAP_TYPE_PNG));
        EXPECT_EQ(window->GetSize(), picture.GetSize()) << "laid out for the size reached";
    }
}

TEST_F(BoardChangeTest, LoadingAGameOfAnotherSizeLaysTheWindowOutForIt) {
    GameState other;
    other.tempPath = app.game.tempPath;
    other.newGame(7);
    app.game.config->writeString("tester/OldGameData", other.savedGameText());
    ASSERT_EQ(app.game.boardSize, 3u);

    app.runCommand(CMD_LOAD_GAME);
    settle();
    ASSERT_EQ(app.game.boardSize, 7u);
    EXPECT_TRUE(app.game.currentBoard == other.currentBoard);
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(resolvePath(app.game.dataPath(false) + "background.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(window->GetSize(), picture.GetSize()) << "the 7 x 7 window, not the 3 x 3 one";
    EXPECT_GE(board()->textures.cellTextures.size(), std::size_t(9)) << "a picture for every colour";
    screenshot("loaded-7x7");

    // A saved game that cannot be read is told, and a new 3 x 3 game starts, laid out for 3 x 3
    // again.
    app.game.config->writeString("tester/OldGameData", "not a saved game");
    app.runCommand(CMD_LOAD_GAME);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages, (std::vector<std::string>{"The last game could not be read; a new game starts"}));
    messages.clear();
    ASSERT_EQ(app.game.boardSize, 3u);
    ASSERT_TRUE(picture.LoadFile(resolvePath(app.game.dataPath(false) + "background.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(window->GetSize(), picture.GetSize());
}

TEST_F(BoardChangeTest, AfterTheNextGameIsStartedFromThePanelTheNextWinFlashesAgain) {
    const LayoutTable t = table();
    const int side = board()->GetClientSize().x / 3;
    auto winByOneDrag = [&] {
        // One move from the goal: the top row of the solved board turned by one.
        Matrix nearly = app.game.targetBoard;
        nearly.rotateRow(1, app.game.boardSize - 1);
        restore(nearly);
        app.game.startBoard = nearly;
        settle();
        dragOnBoard({side + side / 2, side / 2}, {side / 2, side / 2});
        if (!app.game.wonFlag) dragOnBoard({side / 2, side / 2}, {side + side / 2, side / 2});
        ASSERT_TRUE(pumpUntil([&] { return app.game.wonFlag; }, 3000));
        EXPECT_TRUE(pumpUntil([&] { return app.game.flashCount == 2; }, 15000)) << "the flash runs to its end";
    };
    winByOneDrag();
    // The next game from a click on the panels, not on the board.
    click(centre(t.at("menu:")));
    ASSERT_TRUE(pumpUntil([&] { return !app.game.wonFlag; }, 3000));
    EXPECT_EQ(app.game.flashCount, 0);
    winByOneDrag();
}

} // namespace
} // namespace morvik::reach_test
