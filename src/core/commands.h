#pragma once

namespace morvik {

// Every number a command is known by, in one place: the menu, the keys, the panel buttons,
// the event table and the rules all use these names.

// The numbered commands of the menu, the keys and the event table.
enum CommandId : int {
    ID_SAVE_GAME = 2000,
    ID_LOAD_GAME = 2001,
    ID_RESTART = 2002,
    ID_ALT_VIEW = 2003,
    ID_UNDO = 2004,
    ID_REDO = 2005,
    ID_QUIT = 2006,
    ID_NEW_GAME_3 = 2008,
    ID_NEW_GAME_5 = 2009,
    ID_NEW_GAME_7 = 2010,
    ID_NEW_GAME_11 = 2011,
    ID_NEW_GAME_13 = 2012,
    ID_HELP_CONTENTS = 2014,
    ID_ABOUT = 2017,
    // Two commands with no action of their own, kept bound so a sender never falls through.
    ID_RESERVED_18 = 2018,
    ID_RESERVED_19 = 2019,
    ID_TYPE_BASIC = 2021,
    ID_TYPE_FIXED = 2022,
    ID_TYPE_HIDDEN = 2023,
    ID_TYPE_ZEN = 2024,
};

// The panel buttons of the main window; the panels send them as panel-button events.
constexpr int BTN_FIRST = 10112;
constexpr int BTN_TOURNAMENT = 10112;
constexpr int BTN_HIDDEN = 10122;
constexpr int BTN_FIXED = 10123;
constexpr int BTN_BASIC = 10124;
constexpr int BTN_ZEN = 10125;
constexpr int BTN_REDO = 10143;
constexpr int BTN_UNDO = 10144;
constexpr int BTN_HINT = 10145;
constexpr int BTN_MENU_SETUP = 10146;
constexpr int BTN_MENU_STAT = 10147;
constexpr int BTN_MENU_HELP = 10148;
constexpr int BTN_MENU_EXIT = 10149;
constexpr int BTN_STAT_RESET = 10150;
constexpr int BTN_HELP_PREV = 10151;
constexpr int BTN_PANEL_CLOSE = 10152;
constexpr int BTN_HELP_NEXT = 10153;
constexpr int BTN_SOUNDS = 10154;
constexpr int BTN_MUSIC = 10155;
constexpr int BTN_FULL_SCREEN = 10156;
constexpr int BTN_AUTOHINT = 10157;
constexpr int BTN_GOAL_LINES = 10158;
constexpr int BTN_STAT_NEXT = 10159;
constexpr int BTN_LAST = 10159;

} // namespace morvik
