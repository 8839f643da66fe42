#include "core/settings_table.h"

#include "core/key_table.h"

namespace morvik {

const std::vector<SettingInfo>& settingTable() {
    static const std::vector<SettingInfo> table = {
        {&Switches::music, "MusicOn", true, "Music", "the music loops while a game is played", CMD_MUSIC,
         "setup-music:", true},
        {&Switches::sounds, "SoundsOn", true, "Sound effects", "clicks, slides and the sounds of finished lines",
         CMD_SOUNDS, "setup-sound:", false},
        {&Switches::fullScreen, "FullScreenOn", false, "Full screen", "the main window fills the screen",
         CMD_FULL_SCREEN, "setup-full-screen:", true},
        // Stored as "HintOn" since the first versions.
        {&Switches::autoHint, "HintOn", false, "Automatic hint",
         "a hint shows by itself after the board size in seconds without a move", CMD_AUTO_HINT,
         "setup-autohint:", false},
        {&Switches::goalLines, "GoalLinesOn", true, "Lines of the goal",
         "the goal's lines drawn faintly through the free cell", CMD_GOAL_LINES, "setup-goal-lines:", false},
    };
    return table;
}

Switches::Switches() {
    for (const SettingInfo& s : settingTable()) this->*s.field = s.defaultOn;
}

const SettingInfo* settingOfCommand(int command) {
    for (const SettingInfo& s : settingTable())
        if (s.command == command) return &s;
    return nullptr;
}

std::size_t settingRow(int command) {
    const auto& table = settingTable();
    std::size_t row = 0;
    while (row < table.size() && table[row].command != command) ++row;
    return row;
}

std::string settingsHelpText(const std::string& indent) {
    std::string text;
    for (const SettingInfo& s : settingTable()) {
        text += indent + s.label + " (\"" + s.key + "\", " + (s.defaultOn ? "on" : "off") + " at first)\n";
        text += wrapWords(s.help, indent + "    ", indent + "    ", 79);
    }
    return text;
}

} // namespace morvik
