// The application's event table: the numbered commands, the panel buttons, the keys and the
// main-window events, each carried out on the game state.
#include <memory>

#include <wx/toplevel.h>

#include "app/app_events.h"
#include "core/commands.h"
#include "core/panel_mode.h"
#include "app/morvik_app.h"
#include "app/play_keys.h"
#include "core/tournament.h"
#include "hud/command_menu.h"
#include "render/pictures_ahead.h"
#include "screens/main_dlg.h"

namespace morvik {

// clang-format off
wxBEGIN_EVENT_TABLE(MorvikApp, wxApp)
    EVT_MENU(ID_SAVE_GAME, MorvikApp::onSaveGame)
    EVT_MENU(ID_LOAD_GAME, MorvikApp::onLoadGame)
    EVT_MENU(ID_RESTART, MorvikApp::onRestart)
    EVT_MENU(ID_ALT_VIEW, MorvikApp::onAltView)
    EVT_MENU(ID_UNDO, MorvikApp::onUndo)
    EVT_MENU(ID_REDO, MorvikApp::onRedo)
    EVT_MENU(ID_QUIT, MorvikApp::onQuit)
    EVT_MENU_RANGE(ID_NEW_GAME_3, ID_NEW_GAME_13, MorvikApp::onNewGame)
    EVT_MENU(ID_HELP_CONTENTS, MorvikApp::onHelpContents)
    EVT_MENU(ID_ABOUT, MorvikApp::onAbout)
    EVT_MENU(ID_RESERVED_18, MorvikApp::onNothing)
    EVT_MENU(ID_RESERVED_19, MorvikApp::onNothing)
    EVT_MENU_RANGE(ID_TYPE_BASIC, ID_TYPE_ZEN, MorvikApp::onGameType)
    EVT_COMMAND_RANGE(BTN_FIRST, BTN_LAST, panelButtonEvent, MorvikApp::onPanelButton)
    EVT_COMMAND(wxID_ANY, closeMainWindowEvent, MorvikApp::onCloseMainWindow)
    EVT_COMMAND(wxID_ANY, openMainWindowEvent, MorvikApp::onOpenMainWindow)
    EVT_CHAR(MorvikApp::onChar)
wxEND_EVENT_TABLE()
// clang-format on

void MorvikApp::runCommand(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(this);
    ProcessEvent(command);
}

void MorvikApp::onSaveGame(wxCommandEvent&) { saveGameCommand(); }

void MorvikApp::onLoadGame(wxCommandEvent&) { loadGame(); }

void MorvikApp::onRestart(wxCommandEvent&) { restart(); }

void MorvikApp::onAltView(wxCommandEvent&) {
    altCellView = !altCellView;
    refreshMainWindow();
}

void MorvikApp::onUndo(wxCommandEvent&) {
    if (!wonFlag) undo();
}

void MorvikApp::onRedo(wxCommandEvent&) {
    if (!wonFlag) redo();
}

void MorvikApp::onQuit(wxCommandEvent&) { closeMainWindow(); }

void MorvikApp::onNewGame(wxCommandEvent& event) { newGameCommand(event.GetId()); }

void MorvikApp::onHelpContents(wxCommandEvent&) { showHelpContents(); }

void MorvikApp::onAbout(wxCommandEvent&) { showAboutDialog(); }

void MorvikApp::onNothing(wxCommandEvent&) {}

void MorvikApp::onGameType(wxCommandEvent& event) { chooseGameType(event.GetId()); }

void MorvikApp::writeSetting(const char* key, bool value) {
    // Written at once and put on disk, so a killed game still remembers the switch.
    config->writeBool(key, value);
    flushStore(StoreWrite::Settings);
}

void MorvikApp::onPanelButton(wxCommandEvent& event) { runPanelCommand(event.GetId()); }

void MorvikApp::runPanelCommand(int id) {
    const bool windowExists = mainWindow != nullptr;
    if (windowExists) wonFlag = false;
    switch (id) {
    case BTN_TOURNAMENT: startTournament(); break;
    case BTN_HIDDEN: chooseGameType(ID_TYPE_HIDDEN); break;
    case BTN_FIXED: chooseGameType(ID_TYPE_FIXED); break;
    case BTN_BASIC: chooseGameType(ID_TYPE_BASIC); break;
    case BTN_ZEN: chooseGameType(ID_TYPE_ZEN); break;
    // A hint plans for the board it was made on: pressing undo or redo ends it even when the
    // history has nothing to bring back.
    case BTN_REDO:
        hintSlot.drop();
        if (!wonFlag) redo();
        break;
    case BTN_UNDO:
        hintSlot.drop();
        if (!wonFlag) undo();
        break;
    case BTN_HINT:
        if (windowExists) hintSlot.request();
        break;
    case BTN_MENU_SETUP:
        if (windowExists) panelMode = PANEL_SETUP;
        break;
    case BTN_MENU_STAT:
        if (windowExists) {
            statisticsReset.disarm();
            panelMode = PANEL_STATISTICS;
            statisticsShown.clear();  // the panel opens on the game being played
            refreshMainWindow();
            updateMainWindow();
        }
        break;
    case BTN_MENU_HELP:
        if (windowExists) {
            helpPages.show("GeneralHelp", 1);
            panelMode = PANEL_HELP;
        }
        break;
    case BTN_MENU_EXIT: closeMainWindow(); break;
    case BTN_STAT_RESET: resetStatisticsClicked(); break;
    case BTN_STAT_NEXT: showNextStatistics(); break;
    case BTN_HELP_PREV: stepHelpPage(helpPages, dataPath(true), -1); break;
    case BTN_PANEL_CLOSE: panelMode = PANEL_GAME; break;
    case BTN_HELP_NEXT: stepHelpPage(helpPages, dataPath(true), +1); break;
    case BTN_SOUNDS:
        soundsOn = !soundsOn;
        writeSetting("SoundsOn", soundsOn);
        break;
    case BTN_MUSIC:
        musicOn = !musicOn;
        writeSetting("MusicOn", musicOn);
        if (musicOn)
            sounds.startMusic();
        else
            sounds.stopMusic();
        break;
    case BTN_AUTOHINT:
        hintOn = !hintOn;
        writeSetting("HintOn", hintOn);
        if (hintOn) hintTimer.start(boardSize, clock().nowMs());
        break;
    case BTN_GOAL_LINES:
        goalLinesOn = !goalLinesOn;
        writeSetting("GoalLinesOn", goalLinesOn);
        break;
    case BTN_FULL_SCREEN:
        fullScreenOn = !fullScreenOn;
        writeSetting("FullScreenOn", fullScreenOn);
        if (windowExists) {
            // The window is laid out again from its layout, stretched to the screen or at the
            // picture's own size; the panel on show (the setup panel with the switch) stays.
            const PanelMode shown = panelMode;
            rebuildLayout();
            panelMode = shown;
        }
        break;
    default: break;  // the unplaced ids have no action
    }
    // The setup panel's check boxes show the switches as they are now.
    refreshMainWindow();
}

void MorvikApp::onCloseMainWindow(wxCommandEvent&) {
    wxTopLevelWindow* window = mainWindow;
    if (!window) return;
    mainWindow = nullptr;
    window->Close();
    window->Destroy();
}

void MorvikApp::onOpenMainWindow(wxCommandEvent&) { openMainWindow(); }

void MorvikApp::chooseCommand(int command) {
    ++commandsChosen;
    // A size change still waiting for its pictures gives way to the later choice; the pictures
    // it had decoded go with it.
    if (sizeChangeWaiting) picturesAhead().stop();
    sizeChangeWaiting = runOnceSizeDecoded(command);
    if (!sizeChangeWaiting) runCommand(command);
}

bool MorvikApp::runOnceSizeDecoded(int command) {
    const std::uint32_t size = sizeOfNewGameCommand(command);
    auto* window = dynamic_cast<MainDlg*>(mainWindow);
    if (!window || size == 0 || size == boardSize) return false;
    const unsigned chosen = commandsChosen;
    window->decodeSizeAhead(size, [this, command, chosen] {
        if (chosen != commandsChosen) return;
        sizeChangeWaiting = false;
        if (mainWindow) runCommand(command);
    });
    return true;
}

void MorvikApp::onChar(wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    // Ctrl+Z is taken even when there is nothing to undo, so no window acts on it as well. The
    // keys are those the right-click menu shows.
    if (const int command = commandForKey(code, event.ControlDown(), event.ShiftDown())) {
        chooseCommand(command);
        return;
    }
    if (playKey(*this, code, event.ControlDown() || event.AltDown(), event.ShiftDown())) return;
    event.Skip();
}

} // namespace morvik
