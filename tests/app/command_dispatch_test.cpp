// The application's event table carried out on the real application object: numbered
// commands, panel buttons (queued like the panels queue them), keys and the main-window events.
#include "app/app_events.h"
#include "core/play_move.h"
#include "core/commands.h"
#include "core/panel_mode.h"
#include "app_fixture.h"

#include <wx/fileconf.h>
#include <wx/frame.h>

namespace morvik {
namespace {

using namespace test;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

bool command(MorvikApp& app, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    return app.ProcessEvent(event);
}

void panelButton(MorvikApp& app, int id) {
    app.QueueEvent(new wxCommandEvent(panelButtonEvent, id));
    app.ProcessPendingEvents();
}

// A move the history can undo: the current board with its first row turned by one.
void makeMove(MorvikApp& app) {
    playMove(app, Move::row(0, 1));
}

// What the configuration file holds, read by a store of its own.
std::string storedValue(MorvikApp& app, const std::string& key) {
    wxFileConfig file("MorvikAppDemo", wxEmptyString, wxString::FromUTF8(app.settings->file().c_str()), wxEmptyString,
                      wxCONFIG_USE_LOCAL_FILE);
    wxString value;
    return file.Read(wxString::FromUTF8(key.c_str()), &value) ? value.utf8_string() : "(missing)";
}

TEST(CommandDispatch, NumberedCommandsChangeTheGame) {
    MorvikApp& app = freshApp();
    const std::vector<std::pair<int, std::uint32_t>> sizes{
        {ID_NEW_GAME_5, 5}, {ID_NEW_GAME_7, 7}, {ID_NEW_GAME_11, 11}, {ID_NEW_GAME_13, 13}, {ID_NEW_GAME_3, 3}};
    for (auto [id, size] : sizes) {
        EXPECT_TRUE(command(app, id));
        EXPECT_EQ(app.boardSize, size) << id;
    }
    const std::vector<std::pair<int, std::int32_t>> types{
        {ID_TYPE_HIDDEN, HIDDEN}, {ID_TYPE_FIXED, FIXED}, {ID_TYPE_ZEN, ZEN}, {ID_TYPE_BASIC, BASIC}};
    for (auto [id, type] : types) {
        EXPECT_TRUE(command(app, id));
        EXPECT_EQ(app.gameType, type) << id;
    }

    EXPECT_TRUE(command(app, ID_ALT_VIEW));
    EXPECT_TRUE(app.altCellView);
    EXPECT_TRUE(command(app, ID_ALT_VIEW));
    EXPECT_FALSE(app.altCellView);

    const Matrix before = app.currentBoard;
    makeMove(app);
    const Matrix after = app.currentBoard;
    EXPECT_TRUE(command(app, ID_UNDO));
    EXPECT_EQ(app.currentBoard, before);
    EXPECT_TRUE(command(app, ID_REDO));
    EXPECT_EQ(app.currentBoard, after);
    EXPECT_TRUE(command(app, ID_RESTART));
    EXPECT_EQ(app.currentBoard, app.startBoard);

    // Saved and loaded through the configuration file.
    EXPECT_TRUE(command(app, ID_NEW_GAME_5));
    EXPECT_TRUE(command(app, ID_TYPE_HIDDEN));
    const Matrix saved = app.currentBoard;
    const auto hidden = app.hiddenCells;
    EXPECT_TRUE(command(app, ID_SAVE_GAME));
    EXPECT_NE(storedValue(app, "/SavedGameData"), "(missing)") << "Save writes the own save";
    EXPECT_TRUE(command(app, ID_NEW_GAME_3));
    makeMove(app);
    ASSERT_TRUE(app.saveGame()) << "the game in progress written, as its every change and the exit write it";
    EXPECT_TRUE(command(app, ID_LOAD_GAME));
    EXPECT_EQ(app.boardSize, 5u);
    EXPECT_EQ(app.gameType, HIDDEN);
    EXPECT_EQ(app.currentBoard, saved);
    EXPECT_EQ(app.hiddenCells, hidden);

    // Bound without an action; unbound ids are not taken.
    const Matrix unchanged = app.currentBoard;
    EXPECT_TRUE(command(app, ID_RESERVED_18));
    EXPECT_TRUE(command(app, ID_RESERVED_19));
    EXPECT_EQ(app.currentBoard, unchanged);
    for (int unbound : {2007, 2013, 2015, 2016, 2020}) EXPECT_FALSE(command(app, unbound)) << unbound;
}

TEST(CommandDispatch, TypeButtonEndsATournament) {
    MorvikApp& app = freshApp();
    panelButton(app, BTN_TOURNAMENT);
    ASSERT_TRUE(app.tournamentActive);
    ASSERT_TRUE(app.tournament);
    EXPECT_EQ(app.boardSize, 3u);
    EXPECT_EQ(app.gameType, app.tournament->currentType());

    const std::vector<std::pair<int, std::int32_t>> buttons{
        {BTN_FIXED, FIXED}, {BTN_HIDDEN, HIDDEN}, {BTN_ZEN, ZEN}, {BTN_BASIC, BASIC}};
    for (auto [button, type] : buttons) {
        command(app, ID_NEW_GAME_7);
        panelButton(app, BTN_TOURNAMENT);
        panelButton(app, button);
        EXPECT_FALSE(app.tournamentActive) << button;
        EXPECT_EQ(app.boardSize, 7u) << "the size being played: " << button;
        EXPECT_EQ(app.gameType, type) << button;
    }
}

TEST(CommandDispatch, UndoAndRedoButtonsRespectTheWonGame) {
    MorvikApp& app = freshApp();
    const Matrix start = app.currentBoard;
    makeMove(app);
    const Matrix moved = app.currentBoard;

    // Without a main window a won game keeps its board.
    app.wonFlag = true;
    panelButton(app, BTN_UNDO);
    EXPECT_EQ(app.currentBoard, moved);
    EXPECT_TRUE(app.wonFlag);

    // With the main window the flag is dropped first, so the buttons act.
    wxFrame window(nullptr, wxID_ANY, "main");
    app.mainWindow = &window;
    panelButton(app, BTN_UNDO);
    EXPECT_EQ(app.currentBoard, start);
    panelButton(app, BTN_UNDO);
    EXPECT_EQ(app.currentBoard, start) << "nothing left to undo";
    panelButton(app, BTN_REDO);
    EXPECT_EQ(app.currentBoard, moved);
    app.mainWindow = nullptr;
}

TEST(CommandDispatch, PanelsNeedTheMainWindow) {
    MorvikApp& app = freshApp();
    for (int button : {BTN_MENU_SETUP, BTN_MENU_STAT, BTN_MENU_HELP}) {
        panelButton(app, button);
        EXPECT_EQ(app.panelMode, 1) << "no main window: " << button;
    }

    wxFrame window(nullptr, wxID_ANY, "main");
    app.mainWindow = &window;
    const std::vector<std::pair<int, int>> modes{
        {BTN_MENU_SETUP, 16}, {BTN_PANEL_CLOSE, 1}, {BTN_MENU_STAT, 8}, {BTN_MENU_HELP, 32}};
    for (auto [button, mode] : modes) {
        panelButton(app, button);
        EXPECT_EQ(app.panelMode, mode) << button;
    }
    EXPECT_EQ(app.helpPages.pageSet, "GeneralHelp");
    EXPECT_EQ(app.helpPages.page, 1);

    // The generated help has seven general pages.
    for (int i = 0; i < 10; ++i) panelButton(app, BTN_HELP_NEXT);
    EXPECT_EQ(app.helpPages.page, 7);
    for (int i = 0; i < 10; ++i) panelButton(app, BTN_HELP_PREV);
    EXPECT_EQ(app.helpPages.page, 1);
    panelButton(app, BTN_MENU_HELP);
    EXPECT_EQ(app.helpPages.page, 1);

    // Ids without an action change nothing.
    const Matrix board = app.currentBoard;
    for (int button : {BTN_FULL_SCREEN, 10142, 10113, 10130}) panelButton(app, button);
    EXPECT_EQ(app.panelMode, 32);
    EXPECT_EQ(app.currentBoard, board);
    app.mainWindow = nullptr;
}

TEST(CommandDispatch, SwitchesAreWrittenAtOnce) {
    MorvikApp& app = freshApp();
    // A player who never used the switch sees the goal's lines; afterwards the stored choice holds.
    ASSERT_EQ(storedValue(app, "GoalLinesOn"), "(missing)");
    EXPECT_TRUE(app.goalLinesOn);
    struct Case {
        int button;
        const char* key;
        bool MorvikApp::*field;
    };
    const std::vector<Case> cases{
        {BTN_SOUNDS, "SoundsOn", &MorvikApp::soundsOn},
        {BTN_MUSIC, "MusicOn", &MorvikApp::musicOn},
        {BTN_AUTOHINT, "HintOn", &MorvikApp::hintOn},
        {BTN_GOAL_LINES, "GoalLinesOn", &MorvikApp::goalLinesOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        for (int round = 0; round < 2; ++round) {
            const bool before = app.*c.field;
            panelButton(app, c.button);
            EXPECT_EQ(app.*c.field, !before);
            EXPECT_EQ(storedValue(app, c.key), before ? "0" : "1");
        }
    }
    panelButton(app, BTN_GOAL_LINES);
    app.loadSettings();
    EXPECT_FALSE(app.goalLinesOn) << "switched off, and remembered at the next start";
    panelButton(app, BTN_GOAL_LINES);

    // Switched on, the automatic hint waits the board size in seconds again.
    app.hintOn = false;
    app.hintTimer.fired = true;
    command(app, ID_NEW_GAME_5);
    panelButton(app, BTN_AUTOHINT);
    EXPECT_TRUE(app.hintOn);
    EXPECT_FALSE(app.hintTimer.fired);
    EXPECT_EQ(app.hintTimer.delaySeconds, 5.0);

    // The rules queue commands through the host; they run from the event loop.
    const bool sounds = app.soundsOn;
    app.host->queuePanelCommand(BTN_SOUNDS);
    EXPECT_EQ(app.soundsOn, sounds) << "queued, not run at once";
    app.ProcessPendingEvents();
    EXPECT_EQ(app.soundsOn, !sounds);
}

TEST(CommandDispatch, StatisticsResetForTheCurrentGame) {
    MorvikApp& app = freshApp();
    app.playerName = "Ana";
    command(app, ID_NEW_GAME_5);
    const std::string prefix = app.statisticsPrefix();
    app.config->writeLong(prefix + "TotalWins", 4);
    app.config->writeLong(prefix + "BestWin", 900);
    app.config->writeLong("Ana/MV3/BASIC/TotalWins", 2);
    panelButton(app, BTN_STAT_RESET);
    EXPECT_EQ(app.config->readLong(prefix + "TotalWins", 0), 4) << "the first click only asks to click again";
    panelButton(app, BTN_STAT_RESET);
    EXPECT_EQ(storedValue(app, prefix + "TotalWins"), "0");
    EXPECT_EQ(storedValue(app, prefix + "BestWin"), "0");
    EXPECT_EQ(storedValue(app, prefix + "AverageWin"), "0");
    EXPECT_EQ(app.config->readLong("Ana/MV3/BASIC/TotalWins", 0), 2) << "another game's figures stay";
    app.playerName.clear();
}

wxKeyEvent charEvent(int code, bool control, bool shift = false) {
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = code;
    event.m_controlDown = control;
    event.m_shiftDown = shift;
    return event;
}

TEST(CommandDispatch, Keys) {
    MorvikApp& app = freshApp();
    // Ctrl+Z with nothing to undo is still taken.
    wxKeyEvent empty = charEvent(26, true);
    EXPECT_TRUE(app.ProcessEvent(empty));
    EXPECT_FALSE(empty.GetSkipped());

    const Matrix start = app.currentBoard;
    makeMove(app);
    const Matrix moved = app.currentBoard;
    wxKeyEvent undo = charEvent(26, true);
    app.ProcessEvent(undo);
    EXPECT_EQ(app.currentBoard, start);
    wxKeyEvent redo = charEvent(25, true);  // Ctrl+Y
    app.ProcessEvent(redo);
    EXPECT_EQ(app.currentBoard, moved);

    // Ctrl+1 … Ctrl+5: the five board sizes.
    const std::vector<std::pair<char, std::uint32_t>> sizes{{'2', 5}, {'5', 13}, {'1', 3}};
    for (auto [digit, size] : sizes) {
        wxKeyEvent key = charEvent(digit, true);
        app.ProcessEvent(key);
        EXPECT_EQ(app.boardSize, size) << digit;
    }

    // Any other key goes on to the windows.
    for (int code : {int('a'), int('2'), int(WXK_LEFT)}) {
        wxKeyEvent other = charEvent(code, false);
        app.ProcessEvent(other);
        EXPECT_TRUE(other.GetSkipped()) << code;
    }
    EXPECT_EQ(app.boardSize, 3u);
}

TEST(CommandDispatch, MainWindowEvents) {
    MorvikApp& app = freshApp();
    auto* window = new wxFrame(nullptr, wxID_ANY, "main");
    window->Show();
    app.mainWindow = window;
    EXPECT_TRUE(app.host->mainWindowExists());

    // Quitting asks the window to close; a frame without a close handler then goes away.
    wxCommandEvent close(closeMainWindowEvent);
    app.ProcessEvent(close);
    EXPECT_EQ(app.mainWindow, nullptr);
    EXPECT_FALSE(app.host->mainWindowExists());
    app.ProcessIdle();
    EXPECT_TRUE(wxTopLevelWindows.IsEmpty());

    // Nothing to close now; opening has no window to make yet.
    wxCommandEvent again(closeMainWindowEvent);
    EXPECT_TRUE(app.ProcessEvent(again));
    EXPECT_TRUE(command(app, ID_QUIT));
    wxCommandEvent open(openMainWindowEvent);
    EXPECT_TRUE(app.ProcessEvent(open));
}

} // namespace
} // namespace morvik
