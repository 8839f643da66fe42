// The application's event table carried out on the real application object: numbered
// commands, panel buttons (queued like the panels queue them), keys and the main-window events.
#include "app/app_events.h"
#include "core/play_move.h"
#include "core/commands.h"
#include "core/panel_mode.h"
#include "core/settings_table.h"
#include "support/file_contents.h"
#include "app_fixture.h"

#include <wx/fileconf.h>
#include <wx/frame.h>

namespace morvik {
namespace {

using namespace test;

// GoogleTest takes ownership of the environment. Because this is a namespace-scope object, it is
// registered before main runs the tests, and its SetUp starts the toolkit before the first of
// them.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

bool command(MorvikApp& app, int id) { return app.runCommand(id); }

// A press on a panel: queued as the panels queue it, then carried out by the event loop.
void panelButton(MorvikApp& app, int id) {
    app.game.host->queueCommand(id);
    app.ProcessPendingEvents();
}

// A move the history can undo: the current board with its first row turned by one.
void makeMove(MorvikApp& app) {
    playMove(app.game, Move::row(0, 1));
}

// What the configuration file holds, read by a store of its own.
std::string storedValue(MorvikApp& app, const std::string& key) {
    // A second wxFileConfig reads the file afresh, so a value the application holds in memory but
    // has not written out shows as "(missing)" or as its older value.
    wxFileConfig file("MorvikAppDemo", wxEmptyString, wxString::FromUTF8(app.settings->file().c_str()), wxEmptyString,
                      wxCONFIG_USE_LOCAL_FILE);
    wxString value;
    return file.Read(wxString::FromUTF8(key.c_str()), &value) ? value.utf8_string() : "(missing)";
}

TEST(StallNotes, WorkNamedByTheWindowsReachesTheApplicationsOwnLog) {
    // The windows name slow work through the game's host; the log is the application's, made
    // only with MORVIK_TIMING=1 (here by the test, with time in its hand).
    MorvikApp& app = freshApp();
    std::int64_t micros = 0;
    std::vector<std::string> lines;
    app.stallLog = std::make_unique<StallLog>([&] { return micros; }, [&](const std::string& line) { lines.push_back(line); });
    app.stallLog->begin();
    app.game.host->noteStall("board textures");
    micros += StallLog::kLimitMicros + 1000;
    app.stallLog->end("paint");
    app.stallLog.reset();
    app.game.host->noteStall("help book");  // without a log: nothing, and no crash
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("paint (board textures)"), std::string::npos) << lines[0];
}

TEST(CommandDispatch, NumberedCommandsChangeTheGame) {
    MorvikApp& app = freshApp();
    const std::vector<std::pair<int, std::uint32_t>> sizes{
        {CMD_NEW_GAME_5, 5}, {CMD_NEW_GAME_7, 7}, {CMD_NEW_GAME_11, 11}, {CMD_NEW_GAME_13, 13}, {CMD_NEW_GAME_3, 3}};
    for (auto [id, size] : sizes) {
        EXPECT_TRUE(command(app, id));
        EXPECT_EQ(app.game.boardSize, size) << id;
    }
    const std::vector<std::pair<int, std::int32_t>> types{
        {CMD_TYPE_HIDDEN, HIDDEN}, {CMD_TYPE_FIXED, FIXED}, {CMD_TYPE_ZEN, ZEN}, {CMD_TYPE_BASIC, BASIC}};
    for (auto [id, type] : types) {
        EXPECT_TRUE(command(app, id));
        EXPECT_EQ(app.game.gameType, type) << id;
    }

    EXPECT_TRUE(command(app, CMD_ALT_VIEW));
    EXPECT_TRUE(app.game.altCellView);
    EXPECT_TRUE(command(app, CMD_ALT_VIEW));
    EXPECT_FALSE(app.game.altCellView);

    const Matrix before = app.game.currentBoard;
    makeMove(app);
    const Matrix after = app.game.currentBoard;
    EXPECT_TRUE(command(app, CMD_UNDO));
    EXPECT_EQ(app.game.currentBoard, before);
    EXPECT_TRUE(command(app, CMD_REDO));
    EXPECT_EQ(app.game.currentBoard, after);
    EXPECT_TRUE(command(app, CMD_RESTART));
    EXPECT_EQ(app.game.currentBoard, app.game.startBoard);

    // Saved and loaded through the configuration file.
    EXPECT_TRUE(command(app, CMD_NEW_GAME_5));
    EXPECT_TRUE(command(app, CMD_TYPE_HIDDEN));
    const Matrix saved = app.game.currentBoard;
    const auto hidden = app.game.hiddenCells;
    EXPECT_TRUE(command(app, CMD_SAVE_GAME));
    EXPECT_NE(storedValue(app, "/SavedGameData"), "(missing)") << "Save writes the own save";
    EXPECT_TRUE(command(app, CMD_NEW_GAME_3));
    makeMove(app);
    ASSERT_TRUE(app.game.saveGame()) << "the game in progress written, as its every change and the exit write it";
    EXPECT_TRUE(command(app, CMD_LOAD_GAME));
    EXPECT_EQ(app.game.boardSize, 5u);
    EXPECT_EQ(app.game.gameType, HIDDEN);
    EXPECT_EQ(app.game.currentBoard, saved);
    EXPECT_EQ(app.game.hiddenCells, hidden);

    // Bound without an action; unbound ids are not taken.
    const Matrix unchanged = app.game.currentBoard;
    EXPECT_TRUE(command(app, CMD_RESERVED_18));
    EXPECT_TRUE(command(app, CMD_RESERVED_19));
    EXPECT_EQ(app.game.currentBoard, unchanged);
    for (int unbound : {2007, 2013, 2015, 2016, 2020}) EXPECT_FALSE(command(app, unbound)) << unbound;
}

TEST(CommandDispatch, TypeButtonEndsATournament) {
    MorvikApp& app = freshApp();
    panelButton(app, CMD_TOURNAMENT);
    ASSERT_TRUE(app.game.tournamentActive);
    ASSERT_TRUE(app.game.tournament);
    EXPECT_EQ(app.game.boardSize, 3u);
    EXPECT_EQ(app.game.gameType, app.game.tournament->currentType());

    const std::vector<std::pair<int, std::int32_t>> buttons{
        {CMD_FIXED, FIXED}, {CMD_HIDDEN, HIDDEN}, {CMD_ZEN, ZEN}, {CMD_BASIC, BASIC}};
    for (auto [button, type] : buttons) {
        command(app, CMD_NEW_GAME_7);
        panelButton(app, CMD_TOURNAMENT);
        panelButton(app, button);
        EXPECT_FALSE(app.game.tournamentActive) << button;
        EXPECT_EQ(app.game.boardSize, 7u) << "the size being played: " << button;
        EXPECT_EQ(app.game.gameType, type) << button;
    }
}

TEST(CommandDispatch, UndoAndRedoButtonsRespectTheWonGame) {
    MorvikApp& app = freshApp();
    const Matrix start = app.game.currentBoard;
    makeMove(app);
    const Matrix moved = app.game.currentBoard;

    // A won game keeps its board and its win whether or not a main window exists: only a board
    // change ends a win, so no button can move a won board (and win it a second time).
    wxFrame window(nullptr, wxID_ANY, "main");
    for (wxTopLevelWindow* mainWindow : {static_cast<wxTopLevelWindow*>(nullptr), static_cast<wxTopLevelWindow*>(&window)}) {
        app.mainWindow = mainWindow;
        app.game.wonFlag = true;
        for (const int button : {CMD_PANEL_UNDO, CMD_PANEL_REDO, CMD_PANEL_UNDO}) {
            panelButton(app, button);
            EXPECT_EQ(app.game.currentBoard, moved) << (mainWindow ? "with" : "without") << " the main window";
            EXPECT_TRUE(app.game.wonFlag);
        }
    }
    app.mainWindow = nullptr;

    // Out of the win, the buttons act.
    app.game.wonFlag = false;
    panelButton(app, CMD_PANEL_UNDO);
    EXPECT_EQ(app.game.currentBoard, start);
    panelButton(app, CMD_PANEL_UNDO);
    EXPECT_EQ(app.game.currentBoard, start) << "nothing left to undo";
    panelButton(app, CMD_PANEL_REDO);
    EXPECT_EQ(app.game.currentBoard, moved);
}

TEST(CommandDispatch, PanelsNeedTheMainWindow) {
    MorvikApp& app = freshApp();
    for (int button : {CMD_MENU_SETUP, CMD_MENU_STAT, CMD_MENU_HELP}) {
        panelButton(app, button);
        EXPECT_EQ(app.game.panelMode, 1) << "no main window: " << button;
    }

    wxFrame window(nullptr, wxID_ANY, "main");
    app.mainWindow = &window;
    const std::vector<std::pair<int, int>> modes{
        {CMD_MENU_SETUP, 16}, {CMD_PANEL_CLOSE, 1}, {CMD_MENU_STAT, 8}, {CMD_MENU_HELP, 32}};
    for (auto [button, mode] : modes) {
        panelButton(app, button);
        EXPECT_EQ(app.game.panelMode, mode) << button;
    }
    EXPECT_EQ(app.helpPages.pageSet, "GeneralHelp");
    EXPECT_EQ(app.helpPages.page, 1);

    // The generated help has seven general pages.
    for (int i = 0; i < 10; ++i) panelButton(app, CMD_HELP_NEXT);
    EXPECT_EQ(app.helpPages.page, 7);
    for (int i = 0; i < 10; ++i) panelButton(app, CMD_HELP_PREV);
    EXPECT_EQ(app.helpPages.page, 1);
    panelButton(app, CMD_MENU_HELP);
    EXPECT_EQ(app.helpPages.page, 1);

    // Ids without an action change nothing.
    const Matrix board = app.game.currentBoard;
    for (int button : {int(CMD_FULL_SCREEN), 10142, 10113, 10130}) panelButton(app, button);
    EXPECT_EQ(app.game.panelMode, 32);
    EXPECT_EQ(app.game.currentBoard, board);
    app.mainWindow = nullptr;
}

// Every setting of the table, switched by its command as the setup panel sends it, is written
// to the real configuration file at once and read back at the next start.
TEST(CommandDispatch, SwitchesAreWrittenAtOnce) {
    MorvikApp& app = freshApp();
    // A player who never used the switch sees the goal's lines; afterwards the stored choice holds.
    ASSERT_EQ(storedValue(app, "GoalLinesOn"), "(missing)");
    EXPECT_TRUE(app.game.switches.goalLines);
    for (const SettingInfo& s : settingTable()) {
        SCOPED_TRACE(s.key);
        for (int round = 0; round < 2; ++round) {
            const bool before = app.game.switches.*s.field;
            panelButton(app, s.command);
            EXPECT_EQ(app.game.switches.*s.field, !before);
            EXPECT_EQ(storedValue(app, s.key), before ? "0" : "1");
            app.loadSettings();
            EXPECT_EQ(app.game.switches.*s.field, !before) << "read back at the next start";
        }
    }
    panelButton(app, CMD_GOAL_LINES);
    app.loadSettings();
    EXPECT_FALSE(app.game.switches.goalLines) << "switched off, and remembered at the next start";
    panelButton(app, CMD_GOAL_LINES);

    // Switched on, the automatic hint waits the board size in seconds again.
    app.game.switches.autoHint = false;
    app.game.hintTimer.fired = true;
    command(app, CMD_NEW_GAME_5);
    panelButton(app, CMD_AUTO_HINT);
    EXPECT_TRUE(app.game.switches.autoHint);
    EXPECT_FALSE(app.game.hintTimer.fired);
    EXPECT_EQ(app.game.hintTimer.delaySeconds, 5.0);

    // The rules queue commands through the host; they run from the event loop.
    const bool sounds = app.game.switches.sounds;
    app.game.host->queueCommand(CMD_SOUNDS);
    EXPECT_EQ(app.game.switches.sounds, sounds) << "queued, not run at once";
    app.ProcessPendingEvents();
    EXPECT_EQ(app.game.switches.sounds, !sounds);
}

// A configuration file as earlier versions wrote it, every switch away from its default, loads
// into the same switches.
TEST(CommandDispatch, AnEarlierConfigurationFileLoadsUnchanged) {
    MorvikApp& app = freshApp();
    const std::string file = app.settings->file();
    std::string text;
    for (const SettingInfo& s : settingTable()) text += std::string(s.key) + "=" + (s.defaultOn ? "0" : "1") + "\n";
    app.settings.reset();
    app.game.config = nullptr;
    writeText(file, text);
    app.loadSettings();
    for (const SettingInfo& s : settingTable()) EXPECT_EQ(app.game.switches.*s.field, !s.defaultOn) << s.key;
    // Back to the defaults for the tests after this one.
    for (const SettingInfo& s : settingTable()) app.game.config->writeBool(s.key, s.defaultOn);
    app.game.flushStore(StoreWrite::Settings);
    app.loadSettings();
}

// One dispatcher carries out every command there is and nothing else; the panels, the menu and
// the rules reach it through the host's one queue.
TEST(CommandDispatch, OnlyCommandsOfTheTableAreCarriedOut) {
    MorvikApp& app = freshApp();
    const Matrix board = app.game.currentBoard;
    for (const int stranger : {-1, 0, 10113, 10130, 10142, 99999})
        EXPECT_FALSE(app.runCommand(stranger)) << stranger;
    EXPECT_EQ(app.game.currentBoard, board);
    // Commands that need no window and open none, each through the queue as a sender queues it.
    for (const int id : {int(CMD_RESERVED_18), int(CMD_UNDO), int(CMD_REDO), int(CMD_HELP_NEXT), int(CMD_PANEL_CLOSE),
                         int(CMD_ALT_VIEW), int(CMD_ALT_VIEW)}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(app.runCommand(id));
        panelButton(app, id);
    }
    EXPECT_FALSE(app.game.altCellView) << "switched four times";
}

TEST(CommandDispatch, StatisticsResetForTheCurrentGame) {
    MorvikApp& app = freshApp();
    app.game.playerName = "Ana";
    command(app, CMD_NEW_GAME_5);
    const std::string prefix = app.game.statisticsPrefix();
    app.game.config->writeLong(prefix + "TotalWins", 4);
    app.game.config->writeLong(prefix + "BestWin", 900);
    app.game.config->writeLong("Ana/MV3/BASIC/TotalWins", 2);
    panelButton(app, CMD_STAT_RESET);
    EXPECT_EQ(app.game.config->readLong(prefix + "TotalWins", 0), 4) << "the first click only asks to click again";
    panelButton(app, CMD_STAT_RESET);
    EXPECT_EQ(storedValue(app, prefix + "TotalWins"), "0");
    EXPECT_EQ(storedValue(app, prefix + "BestWin"), "0");
    EXPECT_EQ(storedValue(app, prefix + "AverageWin"), "0");
    EXPECT_EQ(app.game.config->readLong("Ana/MV3/BASIC/TotalWins", 0), 2) << "another game's figures stay";
    app.game.playerName.clear();
}

// With Ctrl held, a character event carries a letter's place in the alphabet: Z arrives as 26 and
// Y as 25. The digits in these tests keep their character code.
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

    const Matrix start = app.game.currentBoard;
    makeMove(app);
    const Matrix moved = app.game.currentBoard;
    wxKeyEvent undo = charEvent(26, true);
    app.ProcessEvent(undo);
    EXPECT_EQ(app.game.currentBoard, start);
    wxKeyEvent redo = charEvent(25, true);  // Ctrl+Y
    app.ProcessEvent(redo);
    EXPECT_EQ(app.game.currentBoard, moved);

    // Ctrl+1 … Ctrl+5: the five board sizes.
    const std::vector<std::pair<char, std::uint32_t>> sizes{{'2', 5}, {'5', 13}, {'1', 3}};
    for (auto [digit, size] : sizes) {
        wxKeyEvent key = charEvent(digit, true);
        app.ProcessEvent(key);
        EXPECT_EQ(app.game.boardSize, size) << digit;
    }

    // Any other key goes on to the windows.
    for (int code : {int('a'), int('2'), int(WXK_LEFT)}) {
        wxKeyEvent other = charEvent(code, false);
        app.ProcessEvent(other);
        EXPECT_TRUE(other.GetSkipped()) << code;
    }
    EXPECT_EQ(app.game.boardSize, 3u);
}

TEST(CommandDispatch, MainWindowEvents) {
    MorvikApp& app = freshApp();
    auto* window = new wxFrame(nullptr, wxID_ANY, "main");
    window->Show();
    app.mainWindow = window;
    EXPECT_TRUE(app.game.host->mainWindowExists());

    // Quitting asks the window to close; a frame without a close handler then goes away.
    wxCommandEvent close(closeMainWindowEvent);
    app.ProcessEvent(close);
    EXPECT_EQ(app.mainWindow, nullptr);
    EXPECT_FALSE(app.game.host->mainWindowExists());
    app.ProcessIdle();
    EXPECT_TRUE(wxTopLevelWindows.IsEmpty());

    // Nothing to close now; opening has no window to make yet.
    wxCommandEvent again(closeMainWindowEvent);
    EXPECT_TRUE(app.ProcessEvent(again));
    EXPECT_TRUE(command(app, CMD_QUIT));
    wxCommandEvent open(openMainWindowEvent);
    EXPECT_TRUE(app.ProcessEvent(open));
}

} // namespace
} // namespace morvik
