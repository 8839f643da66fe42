// The application's one command dispatcher: every command, whoever sent it, carried out on the
// game state; with it the keys and the main-window events.
#include <memory>

#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "app/app_events.h"
#include "core/commands.h"
#include "core/panel_mode.h"
#include "app/morvik_app.h"
#include "app/play_keys.h"
#include "core/tournament.h"
#include "core/key_table.h"
#include "core/settings_table.h"
#include "render/pictures_ahead.h"
#include "screens/main_dlg.h"

namespace morvik {

// clang-format off
wxBEGIN_EVENT_TABLE(MorvikApp, wxApp)
    EVT_COMMAND(wxID_ANY, commandEvent, MorvikApp::onCommandEvent)
    EVT_COMMAND(wxID_ANY, closeMainWindowEvent, MorvikApp::onCloseMainWindow)
    EVT_COMMAND(wxID_ANY, openMainWindowEvent, MorvikApp::onOpenMainWindow)
    EVT_CHAR(MorvikApp::onChar)
wxEND_EVENT_TABLE()
// clang-format on

void MorvikApp::onCommandEvent(wxCommandEvent& event) { chooseCommand(event.GetId()); }

bool MorvikApp::runCommand(int id) {
    const CommandInfo* info = findCommand(id);
    if (!info) return false;
    const bool windowExists = mainWindow != nullptr;
    if (const SettingInfo* setting = settingOfCommand(id)) {
        switchSetting(*setting);
        // The setup panel's check boxes show the switches as they are now.
        refreshMainWindow();
        return true;
    }
    switch (info->id) {
    case CMD_SAVE_GAME: game.saveGameCommand(); break;
    case CMD_LOAD_GAME: game.loadGame(); break;
    case CMD_RESTART: game.restart(); break;
    case CMD_ALT_VIEW:
        game.altCellView = !game.altCellView;
        refreshMainWindow();
        break;
    case CMD_UNDO:
        if (!game.wonFlag) game.undo();
        break;
    case CMD_REDO:
        if (!game.wonFlag) game.redo();
        break;
    case CMD_QUIT:
    case CMD_MENU_EXIT: closeMainWindow(); break;
    case CMD_NEW_GAME_3:
    case CMD_NEW_GAME_5:
    case CMD_NEW_GAME_7:
    case CMD_NEW_GAME_11:
    case CMD_NEW_GAME_13: game.newGameCommand(id); break;
    case CMD_HELP_CONTENTS: showHelpContents(); break;
    case CMD_ABOUT: showAboutDialog(); break;
    case CMD_RESERVED_18:
    case CMD_RESERVED_19: break;
    case CMD_TYPE_BASIC:
    case CMD_TYPE_FIXED:
    case CMD_TYPE_HIDDEN:
    case CMD_TYPE_ZEN: game.chooseGameType(id); break;
    case CMD_WATCH_REPLAY: watchWonReplay(); break;
    case CMD_SAVE_REPLAY: saveReplayCommand(); break;
    case CMD_OPEN_REPLAY: openReplayCommand(); break;
    case CMD_COPY_GAME_CODE: copyGameCode(); break;
    case CMD_PLAY_CODE: playCodeCommand(); break;
    case CMD_TODAYS_BOARD: playTodaysBoard(); break;
    case CMD_TOURNAMENT: game.startTournament(); break;
    case CMD_HIDDEN: game.chooseGameType(CMD_TYPE_HIDDEN); break;
    case CMD_FIXED: game.chooseGameType(CMD_TYPE_FIXED); break;
    case CMD_BASIC: game.chooseGameType(CMD_TYPE_BASIC); break;
    case CMD_ZEN: game.chooseGameType(CMD_TYPE_ZEN); break;
    // A hint plans for the board it was made on: pressing undo or redo ends it even when the
    // history has nothing to bring back.
    case CMD_PANEL_REDO:
        hintSlot.drop();
        if (!game.wonFlag) game.redo();
        break;
    case CMD_PANEL_UNDO:
        hintSlot.drop();
        if (!game.wonFlag) game.undo();
        break;
    case CMD_HINT:
        if (windowExists) hintSlot.request();
        break;
    case CMD_MENU_SETUP:
        if (windowExists) game.panelMode = PANEL_SETUP;
        break;
    case CMD_MENU_STAT:
        if (windowExists) {
            game.statisticsReset.disarm();
            game.panelMode = PANEL_STATISTICS;
            game.statisticsShown.clear();  // the panel opens on the game being played
            refreshMainWindow();
            updateMainWindow();
        }
        break;
    case CMD_MENU_HELP:
        if (windowExists) {
            helpPages.show("GeneralHelp", 1);
            game.panelMode = PANEL_HELP;
        }
        break;
    case CMD_STAT_RESET: game.resetStatisticsClicked(); break;
    case CMD_STAT_NEXT: game.showNextStatistics(); break;
    case CMD_HELP_PREV: stepHelpPage(helpPages, game.dataPath(true), -1); break;
    case CMD_PANEL_CLOSE: game.panelMode = PANEL_GAME; break;
    case CMD_HELP_NEXT: stepHelpPage(helpPages, game.dataPath(true), +1); break;
    // The settings' commands were carried out above, from the settings table.
    case CMD_SOUNDS:
    case CMD_MUSIC:
    case CMD_FULL_SCREEN:
    case CMD_AUTO_HINT:
    case CMD_GOAL_LINES: break;
    }
    // The panels show what the press changed.
    if (info->group == CommandGroup::Panel) refreshMainWindow();
    return true;
}

void MorvikApp::switchSetting(const SettingInfo& setting) {
    bool& on = game.switches.*setting.field;
    on = !on;
    // Written at once and put on disk, so a killed game still remembers the switch.
    game.config->writeBool(setting.key, on);
    game.flushStore(StoreWrite::Settings);
    applySetting(setting);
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
    const CommandInfo* info = findCommand(command);
    if (!info) return;
    if (info->group == CommandGroup::Game) {
        ++commandsChosen;
        // A size change still waiting for its pictures gives way to the later choice; the
        // pictures it had decoded go with it.
        if (sizeChangeWaiting) picturesAhead().stop();
        sizeChangeWaiting = runOnceSizeDecoded(command);
        if (sizeChangeWaiting) return;
    }
    runCommand(command);
}

bool MorvikApp::runOnceSizeDecoded(int command) {
    return whenSizeDecoded(game.sizeOfNewGameCommand(command), [this, command] { runCommand(command); });
}

bool MorvikApp::whenSizeDecoded(std::uint32_t size, std::function<void()> action) {
    auto* window = dynamic_cast<MainDlg*>(mainWindow);
    if (!window || size == 0 || size == game.boardSize) return false;
    const unsigned chosen = commandsChosen;
    window->decodeSizeAhead(size, [this, action = std::move(action), chosen] {
        if (chosen != commandsChosen) return;
        sizeChangeWaiting = false;
        if (mainWindow) action();
    });
    return true;
}

void MorvikApp::onChar(wxKeyEvent& event) {
    // A key typed into a text field (the code box, the help's search) is the field's: its
    // characters reach the application only because the field lets the toolkit insert them,
    // and taken here an H would ask for a hint, a Space start the swap, and neither be typed.
    if (dynamic_cast<wxTextEntry*>(event.GetEventObject())) {
        event.Skip();
        return;
    }
    // Ctrl+Z is taken even when there is nothing to undo, so no window acts on it as well. The
    // keys are those the right-click menu shows.
    const KeyBinding* binding =
        keyBindingFor(keyOfToolkitCode(event.GetKeyCode()), event.ControlDown(), event.ShiftDown());
    if (binding && runKey(*this, *binding, event.AltDown())) return;
    event.Skip();
}

} // namespace morvik
