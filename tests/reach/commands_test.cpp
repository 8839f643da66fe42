// Every command a player reaches by key or by the right-click menu does its command.
#include "reach_fixture.h"
#include "core/play_move.h"

#include <algorithm>
#include <atomic>
#include <map>

#include <wx/clipbrd.h>
#include <wx/html/helpwnd.h>
#include <wx/treectrl.h>

#include "app/play_keys.h"
#include "core/game_code.h"
#include "core/key_table.h"
#include "hud/command_menu.h"

namespace morvik::reach_test {
namespace {

using CommandsTest = ReachTest;

// A command, what to prepare and what it must have done.
struct CommandCase {
    const char* name;
    int key = 0;  // the shortcut; 0 when the command has none
    int modifiers = wxMOD_NONE;
    int menuId = 0;  // the menu entry's id; 0 when it has none
    std::function<void(MorvikApp&)> prepare;
    std::function<void(MorvikApp&, const Matrix& before)> check;
};

void makeMove(MorvikApp& app) {
    playMove(app.game, Move::row(0, 1));
}

std::vector<CommandCase> commandCases() {
    auto undone = [](MorvikApp& app, const Matrix&) {
        EXPECT_FALSE(app.game.history.canUndo());
        EXPECT_EQ(app.game.history.redoEntries().size(), 1u);
    };
    auto redone = [](MorvikApp& app, const Matrix&) {
        EXPECT_EQ(app.game.history.undoEntries().size(), 1u);
        EXPECT_FALSE(app.game.history.canRedo());
    };
    auto moveThenUndo = [](MorvikApp& app) {
        makeMove(app);
        app.game.undo();
    };
    std::vector<CommandCase> cases = {
        {"undo", 'z', wxMOD_CONTROL, CMD_UNDO, makeMove, undone},
        {"redo", 'y', wxMOD_CONTROL, CMD_REDO, moveThenUndo, redone},
        {"redo with Shift", 'z', wxMOD_CONTROL | wxMOD_SHIFT, 0, moveThenUndo, redone},
        {"restart", 'r', wxMOD_CONTROL, CMD_RESTART, makeMove,
         [](MorvikApp& app, const Matrix&) {
             EXPECT_TRUE(app.game.currentBoard == app.game.startBoard);
             EXPECT_EQ(app.game.movesCount, 0u);
         }},
        {"save", 0, 0, CMD_SAVE_GAME,
         [](MorvikApp& app) {
             app.game.config->writeString("tester/SavedGameData", "");
             makeMove(app);
         },
         [](MorvikApp& app, const Matrix&) {
             std::string text;
             EXPECT_TRUE(app.game.config->readString("tester/SavedGameData", text)) << "Save writes the own save";
             EXPECT_NE(text, "");
             EXPECT_FALSE(app.game.moveMade);
         }},
        {"load", 0, 0, CMD_LOAD_GAME,
         [](MorvikApp& app) {
             app.game.saveOwnGame();
             makeMove(app);
         },
         [](MorvikApp& app, const Matrix& before) {
             Matrix saved = before;
             saved.rotateRow(-1, 0);
             EXPECT_TRUE(app.game.currentBoard == saved);
         }},
        {"copy the game's code", 'c', wxMOD_CONTROL, CMD_COPY_GAME_CODE,
         [](MorvikApp&) {
             wxClipboardLocker locked;
             wxTheClipboard->Clear();
         },
         [](MorvikApp& app, const Matrix&) {
             wxClipboardLocker locked;
             wxTextDataObject text;
             EXPECT_TRUE(wxTheClipboard->GetData(text));
             EXPECT_EQ(text.GetText().utf8_string(), gameCode(*app.game.gameDesc));
         }},
        {"hint", 'h', wxMOD_NONE, CMD_HINT, nullptr,
         [](MorvikApp& app, const Matrix&) {
             EXPECT_TRUE(pumpUntil([&] { return app.hintSlot.busy(); }, 10000));
         }},
    };
    const int sizes[] = {3, 5, 7, 11, 13};
    for (int i = 0; i < 5; ++i) {
        // From its key or the menu another size starts once its pictures are decoded on the
        // worker thread.
        CommandCase c{"new game", '1' + i, wxMOD_CONTROL, CMD_NEW_GAME_3 + i, nullptr,
                      [n = sizes[i]](MorvikApp& app, const Matrix&) {
                          EXPECT_TRUE(pumpUntil([&] { return app.game.boardSize == unsigned(n); }, 10000));
                      }};
        cases.push_back(c);
    }
    return cases;
}

TEST_F(CommandsTest, EveryShortcutAndMenuEntryDoesItsCommand) {
    for (const bool byMenu : {false, true}) {
        for (const CommandCase& c : commandCases()) {
            if ((byMenu ? c.menuId : c.key) == 0) continue;
            SCOPED_TRACE(std::string(c.name) + (byMenu ? " from the menu" : " from its key"));
            app.runCommand(CMD_NEW_GAME_3);
            restore(app.game.startBoard);
            app.game.altCellView = false;
            settle();
            if (c.prepare) c.prepare(app);
            const Matrix before = app.game.currentBoard;
            if (byMenu) {
                // The entry as the toolkit reports a choice of it.
                std::unique_ptr<wxMenu> menu = makeCommandMenu(app.game);
                ASSERT_NE(menu->FindItem(c.menuId), nullptr);
                wxCommandEvent chosen(wxEVT_MENU, c.menuId);
                menu->ProcessEvent(chosen);
                pump(100);
            } else {
                key(c.key, c.modifiers, 100);
            }
            c.check(app, before);
            app.hintSlot.drop();
        }
    }
}

// The menu shows beside each entry the key that does the same, and offers every command no
// button sends.
TEST_F(CommandsTest, MenuShowsTheWorkingKeys) {
    std::unique_ptr<wxMenu> menu = makeCommandMenu(app.game);
    const std::vector<std::pair<int, std::string>> shown = {
        {CMD_UNDO, "Ctrl+Z"},         {CMD_REDO, "Ctrl+Y"},        {CMD_RESTART, "Ctrl+R"},
        {CMD_NEW_GAME_3, "Ctrl+1"},   {CMD_NEW_GAME_5, "Ctrl+2"},  {CMD_NEW_GAME_7, "Ctrl+3"},
        {CMD_NEW_GAME_11, "Ctrl+4"},  {CMD_NEW_GAME_13, "Ctrl+5"}, {CMD_HELP_CONTENTS, "F1"},
        {CMD_QUIT, "Ctrl+Q"},         {CMD_HINT, "H"},            {CMD_ABOUT, ""},
        {CMD_SAVE_GAME, ""},          {CMD_LOAD_GAME, ""},         {CMD_FULL_SCREEN, ""},
        {CMD_COPY_GAME_CODE, "Ctrl+C"},
    };
    for (const auto& [id, keys] : shown) {
        SCOPED_TRACE(id);
        wxMenuItem* item = menu->FindItem(id);
        ASSERT_NE(item, nullptr);
        const std::string label = item->GetItemLabel().utf8_string();
        const auto tab = label.find('\t');
        EXPECT_EQ(tab == std::string::npos ? "" : label.substr(tab + 1), keys);
    }
}

// Every command key of the key table is pressed by a test as a player presses it: the cases
// above, or the test named for the keys that close a window or open one.
TEST_F(CommandsTest, EveryCommandKeyOfTheTableIsPressed) {
    const std::map<std::string, std::string> elsewhere = {{"F1", "DialogsAndHelpOpenAndClose"},
                                                          {"Ctrl+Q", "DialogsAndHelpOpenAndClose"}};
    const std::vector<CommandCase> cases = commandCases();
    for (const KeyLine& line : keyTable())
        for (const KeyBinding& b : line.bindings) {
            if (b.action != KeyAction::Command) continue;
            SCOPED_TRACE(b.text);
            const bool pressed = std::any_of(cases.begin(), cases.end(), [&](const CommandCase& c) {
                return c.key != 0 &&
                       keyBindingFor(keyOfToolkitCode(c.key), (c.modifiers & wxMOD_CONTROL) != 0,
                                     (c.modifiers & wxMOD_SHIFT) != 0) == &b;
            });
            EXPECT_TRUE(pressed || elsewhere.count(b.text)) << "no test presses it";
        }
}

// Undo and Redo are offered only with a step to take back or to do again; the music and full
// screen entries show their switches as they are.
TEST_F(CommandsTest, TheMenuOffersOnlyWhatCanActAndShowsTheSwitches) {
    app.runCommand(CMD_NEW_GAME_3);
    settle();
    const auto enabled = [&](int id) {
        std::unique_ptr<wxMenu> menu = makeCommandMenu(app.game);
        wxMenuItem* item = menu->FindItem(id);
        return item && item->IsEnabled();
    };
    EXPECT_FALSE(enabled(CMD_UNDO)) << "a fresh game has nothing to undo";
    EXPECT_FALSE(enabled(CMD_REDO));
    EXPECT_TRUE(enabled(CMD_RESTART));
    makeMove(app);
    EXPECT_TRUE(enabled(CMD_UNDO));
    EXPECT_FALSE(enabled(CMD_REDO));
    app.game.undo();
    EXPECT_FALSE(enabled(CMD_UNDO));
    EXPECT_TRUE(enabled(CMD_REDO));
    EXPECT_TRUE(enabled(CMD_HINT));
    app.game.wonFlag = true;
    EXPECT_FALSE(enabled(CMD_REDO)) << "a won board takes neither";
    EXPECT_FALSE(enabled(CMD_HINT)) << "nor a hint";
    app.game.wonFlag = false;

    for (const bool on : {false, true}) {
        app.game.switches.music = on;
        std::unique_ptr<wxMenu> menu = makeCommandMenu(app.game);
        wxMenuItem* music = menu->FindItem(CMD_MUSIC);
        ASSERT_NE(music, nullptr);
        EXPECT_TRUE(music->IsCheckable());
        EXPECT_EQ(music->IsChecked(), on);
    }
    app.game.switches.music = false;
}

TEST_F(CommandsTest, DialogsAndHelpOpenAndClose) {
    // About: from the menu; the box is closed by the watcher as a player would.
    const auto titles = closingDialogs([&] {
        std::unique_ptr<wxMenu> menu = makeCommandMenu(app.game);
        wxCommandEvent chosen(wxEVT_MENU, CMD_ABOUT);
        menu->ProcessEvent(chosen);
        pump(200);
    });
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], "About Morvik Game");

    // Help contents: F1 opens the help book's window.
    // The help book is a zip archive read through the toolkit's virtual file system, as at start-up.
    readHelpBooksFromArchives();
    app.helpController = std::make_unique<PreparedHelpController>();
    ASSERT_TRUE(app.helpController->AddBook(wxString(MORVIK_TEST_HELP_BOOK)));
    // Its frame is built ahead, hidden, with the book's contents; F1 shows that very frame.
    app.helpController->prepareFrame();
    wxFrame* ahead = app.helpController->preparedFrame();
    ASSERT_NE(ahead, nullptr);
    EXPECT_FALSE(ahead->IsShown());
    key(WXK_F1, wxMOD_NONE, 300);
    wxFrame* help = app.helpController->GetFrame();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help, ahead);
    EXPECT_TRUE(help->IsShown());
    ASSERT_NE(app.helpController->GetHelpWindow(), nullptr);
    EXPECT_GT(app.helpController->GetHelpWindow()->GetTreeCtrl()->GetCount(), 1u) << "the contents are listed";
    // Its page is read as a page (its title taken, its tags not shown as text) without the
    // desktop's MIME database.
    wxHtmlWindow* page = app.helpController->GetHelpWindow()->GetHtmlWindow();
    EXPECT_TRUE(pumpUntil([&] { return !page->GetOpenedPageTitle().empty(); }));
    EXPECT_EQ(page->ToText().find('<'), wxString::npos) << page->ToText();
    // Escape closes it, as the toolkit hands the key to the frame first.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(help);
    help->GetEventHandler()->ProcessEvent(escape);
    EXPECT_TRUE(pumpUntil([&] { return app.helpController->GetFrame() == nullptr || !help->IsShown(); }))
        << "Escape closes the help book";
    if (wxFrame* still = app.helpController->GetFrame()) still->Close(true);
    // The closed frame is gone; the next is built ahead again a while later.
    EXPECT_TRUE(pumpUntil([&] { return app.helpController->preparedFrame() != nullptr; }, 10'000));
    app.helpController->dropPreparedFrame();
    pump(100);
    app.helpController.reset();

    // Quit: the main window goes, which ends the program (no window is left to take the
    // key's release).
    sim.Char('q', wxMOD_CONTROL);
    EXPECT_TRUE(pumpUntil([&] { return app.mainWindow == nullptr; }));
}

// Counts the popup menus the toolkit has opened; read by a second thread.
struct MenuOpenings : wxEventFilter {
    MenuOpenings() { wxEvtHandler::AddFilter(this); }
    ~MenuOpenings() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_MENU_OPEN) ++count;
        return Event_Skip;
    }
    std::atomic<int> count = 0;
};

// The real popup on a right click, on the board and on the panels; a choice in it is carried
// out once it has closed.
TEST_F(CommandsTest, RightClickOpensTheMenuAndItsChoiceIsCarriedOut) {
    const LayoutTable t = table();
    const wxPoint places[] = {board()->ClientToScreen(cellCentre(1, 1)),
                              back()->ClientToScreen(centre(t.at("time:")))};
    int shot = 0;
    MenuOpenings menus;
    for (const wxPoint& place : places) {
        // A move to save: the choice shows as the move saved.
        makeMove(app);
        ASSERT_TRUE(app.game.moveMade);
        sim.MouseMove(place);
        pump(60);
        // A second hand waits until the menu is open, reads the screen and chooses
        // "Save game" by its mnemonic while the menu holds the pointer; it presses again
        // while the menu stays open (a key that came before the menu took the keyboard is lost).
        const std::string name = "context-menu-" + std::to_string(++shot);
        const int opened = menus.count;
        std::atomic<bool> chosen = false;
        std::thread hand([&, name] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (menus.count == opened && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (const char* folder = std::getenv("MORVIK_SCREENSHOTS"); folder && *folder)
                std::system(("import -window root '" + std::string(folder) + "/" + name + ".png'").c_str());
            while (!chosen && std::chrono::steady_clock::now() < until) {
                std::system("xdotool key s");
                for (int i = 0; i < 25 && !chosen; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        EXPECT_TRUE(pumpUntil([&] { return !app.game.moveMade; }, 15000)) << "at " << place.x << "," << place.y;
        chosen = true;
        hand.join();
        pump(200);
        EXPECT_FALSE(app.game.moveMade);
    }
    // The keys still do their command once, not once more through the menu.
    const std::size_t undoBefore = app.game.history.undoEntries().size();
    makeMove(app);
    makeMove(app);
    // After a popup the keyboard focus may still be settling on a loaded machine.
    board()->SetFocus();
    pump(300);
    key('z', wxMOD_CONTROL, 300);
    EXPECT_EQ(app.game.history.undoEntries().size(), undoBefore + 1);
}

} // namespace
} // namespace morvik::reach_test
