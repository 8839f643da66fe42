#include "hud/command_menu.h"

#include <wx/app.h>
#include <wx/defs.h>

#include "core/commands.h"
#include "hud/menu_state.h"

namespace morvik {

namespace {

// Panel buttons offered by the menu too (their ids are the buttons' own).
constexpr int kHintButton = BTN_HINT;
constexpr int kFullScreenButton = BTN_FULL_SCREEN;
constexpr int kMusicButton = BTN_MUSIC;
constexpr int kFirstButton = BTN_FIRST, kLastButton = BTN_LAST;

} // namespace

const std::vector<CommandShortcut>& commandShortcuts() {
    static const std::vector<CommandShortcut> table = {
        {ID_UNDO, 'Z', true, 0, "Ctrl+Z"},
        {ID_REDO, 'Y', true, -1, "Ctrl+Y"},
        {ID_REDO, 'Z', true, 1, "Ctrl+Shift+Z"},
        {ID_RESTART, 'R', true, -1, "Ctrl+R"},
        {ID_NEW_GAME_3, '1', true, -1, "Ctrl+1"},
        {ID_NEW_GAME_5, '2', true, -1, "Ctrl+2"},
        {ID_NEW_GAME_7, '3', true, -1, "Ctrl+3"},
        {ID_NEW_GAME_11, '4', true, -1, "Ctrl+4"},
        {ID_NEW_GAME_13, '5', true, -1, "Ctrl+5"},
        {ID_HELP_CONTENTS, WXK_F1, false, -1, "F1"},
        {ID_QUIT, 'Q', true, -1, "Ctrl+Q"},
    };
    return table;
}

int commandForKey(int keyCode, bool ctrlDown, bool shiftDown) {
    int key = keyCode;
    bool ctrl = ctrlDown;
    // The toolkit reports Ctrl with a letter as a control character (Ctrl+Z is 26).
    if (key >= 1 && key <= 26) {
        key = 'A' + key - 1;
        ctrl = true;
    } else if (key >= 'a' && key <= 'z') {
        key = key - 'a' + 'A';
    }
    for (const CommandShortcut& s : commandShortcuts()) {
        if (s.key != key || s.ctrl != ctrl) continue;
        if (s.shift >= 0 && (s.shift == 1) != shiftDown) continue;
        return s.command;
    }
    return 0;
}

std::string shortcutText(int command) {
    for (const CommandShortcut& s : commandShortcuts())
        if (s.command == command) return s.text;
    return {};
}

const std::vector<CommandMenuEntry>& commandMenuEntries() {
    static const std::vector<CommandMenuEntry> entries = {
        {ID_NEW_GAME_3, "New game &3 \u00d7 3"},
        {ID_NEW_GAME_5, "New game &5 \u00d7 5"},
        {ID_NEW_GAME_7, "New game &7 \u00d7 7"},
        {ID_NEW_GAME_11, "New game 11 \u00d7 11"},
        {ID_NEW_GAME_13, "New game 13 \u00d7 13"},
        {ID_RESTART, "&Restart"},
        {0, ""},
        {ID_UNDO, "&Undo"},
        {ID_REDO, "Re&do"},
        {kHintButton, "&Hint"},
        {0, ""},
        // The alternative view is not offered: it only keeps the pieces from tilting while the
        // whole board is dragged, and nothing tilts then, so a player would see no change.
        {kMusicButton, "&Music", true},
        {kFullScreenButton, "&Full screen", true},
        {0, ""},
        {ID_SAVE_GAME, "&Save game"},
        {ID_LOAD_GAME, "&Load game"},
        {0, ""},
        {ID_HELP_CONTENTS, "Help &contents"},
        {ID_ABOUT, "A&bout"},
        {0, ""},
        {ID_QUIT, "&Quit"},
    };
    return entries;
}

bool menuEntryCanAct(const GameState& game, int id) {
    switch (id) {
    case ID_UNDO: return !game.wonFlag && game.history.canUndo();
    case ID_REDO: return !game.wonFlag && game.history.canRedo();
    // A solved board has no next move to show.
    case kHintButton: return !game.wonFlag && !game.solved;
    default: return true;
    }
}

bool menuSwitchOn(const GameState& game, int id) {
    switch (id) {
    case kMusicButton: return game.musicOn;
    case kFullScreenButton: return game.fullScreenOn;
    default: return false;
    }
}

std::unique_ptr<wxMenu> makeCommandMenu(GameState& game) {
    auto menu = std::make_unique<wxMenu>();
    for (const CommandMenuEntry& entry : commandMenuEntries()) {
        if (entry.id == 0) {
            menu->AppendSeparator();
            continue;
        }
        std::string label = entry.label;
        // The hint key is played on the board, not a numbered command: shown all the same.
        const std::string keys = entry.id == kHintButton ? "H" : shortcutText(entry.id);
        if (!keys.empty()) label += "\t" + keys;
        wxMenuItem* item = entry.check ? menu->AppendCheckItem(entry.id, wxString::FromUTF8(label))
                                       : menu->Append(entry.id, wxString::FromUTF8(label));
        if (entry.check) item->Check(menuSwitchOn(game, entry.id));
        item->Enable(menuEntryCanAct(game, entry.id));
    }
    // The choice is carried out once the menu has closed, through the same way as the keys
    // and the buttons: a dialog it opens (About, help) then never runs inside the menu.
    menu->Bind(wxEVT_MENU, [&game](wxCommandEvent& event) {
        const int id = event.GetId();
        if (id >= kFirstButton && id <= kLastButton)
            postPanelCommand(game, id);
        else
            game.host->queueChosenCommand(id);
    });
    return menu;
}

} // namespace morvik
