#pragma once

#include <string>
#include <vector>

#include "core/commands.h"

namespace morvik {

// The player's switches. Their starting values are the table's defaults (below), so a player
// who never touched a switch and a fresh game state agree.
struct Switches {
    Switches();
    bool music, sounds, fullScreen, autoHint, goalLines;
};

// One setting, declared once: the configuration file, the setup panel, the right-click menu,
// `--help` and the help book are all made from these rows. Adding a setting takes a row, its
// field in Switches, its effect (MorvikApp::applySetting) and a test.
struct SettingInfo {
    bool Switches::*field;
    const char* key;        // in the configuration file; never renamed, old files must load
    bool defaultOn;         // for a player who never switched it
    const char* label;      // on the setup panel and in the menu
    const char* help;       // one line for --help and the help book
    Command command;        // the command that switches it
    const char* layoutKey;  // the setup panel's row in a layout file
    bool inMenu;            // also offered in the right-click menu
};

// Every setting, in the order of the setup panel's rows.
const std::vector<SettingInfo>& settingTable();
// The setting a command switches, or nullptr.
const SettingInfo* settingOfCommand(int command);
// The row of the setting a command switches (the setup panel's row), or the table's size.
std::size_t settingRow(int command);

// The settings as --help lists them: "label ("key", on|off at first)" after `indent`, and
// under it its help line, indented further, in lines of at most 79 characters.
std::string settingsHelpText(const std::string& indent);

} // namespace morvik
