#pragma once

#include "core/game_state.h"  // the numbered commands ID_* and BTN_HINT

namespace morvik {

// Ids of the panel buttons; the panels send them with panelButtonEvent. BTN_HINT (10145)
// is declared with the game state, which queues it for the automatic hint.
constexpr int BTN_FIRST = 10112;
constexpr int BTN_TOURNAMENT = 10112;
constexpr int BTN_HIDDEN = 10122;
constexpr int BTN_FIXED = 10123;
constexpr int BTN_BASIC = 10124;
constexpr int BTN_ZEN = 10125;
constexpr int BTN_REDO = 10143;
constexpr int BTN_UNDO = 10144;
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
constexpr int BTN_LAST = 10157;

// Two commands with no action of their own, kept bound so a sender never falls through.
constexpr int ID_RESERVED_18 = 2018;
constexpr int ID_RESERVED_19 = 2019;

// Values of panelMode: which information panel the main window shows.
constexpr int PANEL_GAME = 1;
constexpr int PANEL_STATISTICS = 8;
constexpr int PANEL_SETUP = 16;
constexpr int PANEL_HELP = 32;

} // namespace morvik
