#include "hud/command_menu.h"

#include "core/commands.h"
#include "core/game_replay.h"
#include "core/game_state.h"
#include "core/key_table.h"
#include "core/settings_table.h"

namespace morvik {

const std::vector<CommandMenuEntry>& commandMenuEntries() {
    static const std::vector<CommandMenuEntry> entries = [] {
        std::vector<CommandMenuEntry> list = {
            {CMD_NEW_GAME_3, "New game &3 \u00d7 3"},
            {CMD_NEW_GAME_5, "New game &5 \u00d7 5"},
            {CMD_NEW_GAME_7, "New game &7 \u00d7 7"},
            {CMD_NEW_GAME_11, "New game 11 \u00d7 11"},
            {CMD_NEW_GAME_13, "New game 13 \u00d7 13"},
            {CMD_RESTART, "&Restart"},
            {0, ""},
            {CMD_UNDO, "&Undo"},
            {CMD_REDO, "Re&do"},
            {CMD_HINT, "&Hint"},
            {0, ""},
        };
        // The alternative view is not offered: it only keeps the pieces from tilting while the
        // whole board is dragged, and nothing tilts then, so a player would see no change.
        // The settings the table offers in the menu, each marked on its first letter.
        for (const SettingInfo& s : settingTable())
            if (s.inMenu) list.push_back({s.command, std::string("&") + s.label, true});
        const std::vector<CommandMenuEntry> rest = {
            {0, ""},
            {CMD_SAVE_GAME, "&Save game"},
            {CMD_LOAD_GAME, "&Load game"},
            {CMD_COPY_GAME_CODE, "Copy game c&ode"},
            {0, ""},
            {CMD_WATCH_REPLAY, "&Watch the replay"},
            {CMD_SAVE_REPLAY, "Save the re&play\u2026"},
            {CMD_OPEN_REPLAY, "Watch a replay &file\u2026"},
            {0, ""},
            {CMD_HELP_CONTENTS, "Help &contents"},
            {CMD_ABOUT, "A&bout"},
            {0, ""},
            {CMD_QUIT, "&Quit"},
        };
        list.insert(list.end(), rest.begin(), rest.end());
        return list;
    }();
    return entries;
}

bool menuEntryCanAct(const GameState& game, int id) {
    switch (id) {
    case CMD_UNDO: return !game.wonFlag && game.history.canUndo();
    case CMD_REDO: return !game.wonFlag && game.history.canRedo();
    // A solved board has no next move to show.
    case CMD_HINT: return !game.wonFlag && !game.solved;
    // Watching is offered for a won game; saving for any game that can be replayed from its code.
    case CMD_WATCH_REPLAY: return game.wonFlag && game.wonReplay.has_value();
    case CMD_SAVE_REPLAY: return replayOfGame(game).has_value();
    default: return true;
    }
}

bool menuSwitchOn(const GameState& game, int id) {
    const SettingInfo* setting = settingOfCommand(id);
    return setting && game.switches.*setting->field;
}

std::unique_ptr<wxMenu> makeCommandMenu(GameState& game) {
    auto menu = std::make_unique<wxMenu>();
    for (const CommandMenuEntry& entry : commandMenuEntries()) {
        if (entry.id == 0) {
            menu->AppendSeparator();
            continue;
        }
        std::string label = entry.label;
        const std::string keys = keyTextOfCommand(entry.id);
        if (!keys.empty()) label += "\t" + keys;
        wxMenuItem* item = entry.check ? menu->AppendCheckItem(entry.id, wxString::FromUTF8(label))
                                       : menu->Append(entry.id, wxString::FromUTF8(label));
        if (entry.check) item->Check(menuSwitchOn(game, entry.id));
        item->Enable(menuEntryCanAct(game, entry.id));
    }
    // The choice is carried out once the menu has closed, through the same way as the keys
    // and the buttons: a dialog it opens (About, help) then never runs inside the menu.
    menu->Bind(wxEVT_MENU, [&game](wxCommandEvent& event) { game.host->queueCommand(event.GetId()); });
    return menu;
}

} // namespace morvik
