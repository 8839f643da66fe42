#pragma once

#include <vector>

namespace morvik {

// Every command a player can give, by one number, whoever sends it: the right-click menu, a
// key, a panel button, the game chooser, the start screen or the rules (the automatic hint).
// Each goes the same way: the host queues it, and the application's one dispatcher carries it
// out. The numbers are kept from the game's first versions (the panel commands' numbers are
// named in docs/decisions.md and by saved test commands), so never renumber one.
enum Command : int {
    CMD_SAVE_GAME = 2000,
    CMD_LOAD_GAME = 2001,
    CMD_RESTART = 2002,
    CMD_ALT_VIEW = 2003,
    CMD_UNDO = 2004,
    CMD_REDO = 2005,
    CMD_QUIT = 2006,
    CMD_NEW_GAME_3 = 2008,
    CMD_NEW_GAME_5 = 2009,
    CMD_NEW_GAME_7 = 2010,
    CMD_NEW_GAME_11 = 2011,
    CMD_NEW_GAME_13 = 2012,
    CMD_HELP_CONTENTS = 2014,
    CMD_ABOUT = 2017,
    // Two commands with no action of their own, kept so an old sender never falls through.
    CMD_RESERVED_18 = 2018,
    CMD_RESERVED_19 = 2019,
    CMD_TYPE_BASIC = 2021,
    CMD_TYPE_FIXED = 2022,
    CMD_TYPE_HIDDEN = 2023,
    CMD_TYPE_ZEN = 2024,
    // Replays: watch the won game's, save the one of the game on show, watch one from a file.
    CMD_WATCH_REPLAY = 2040,
    CMD_SAVE_REPLAY = 2041,
    CMD_OPEN_REPLAY = 2042,
    // The game code of the game in play onto the clipboard (core/game_code.h).
    CMD_COPY_GAME_CODE = 2025,
    // The chooser's: a board named by a game code the player types, and today's board of the
    // size being played (core/daily_game.h).
    CMD_PLAY_CODE = 2026,
    CMD_TODAYS_BOARD = 2027,
    // The panels' buttons.
    CMD_TOURNAMENT = 10112,
    CMD_HIDDEN = 10122,
    CMD_FIXED = 10123,
    CMD_BASIC = 10124,
    CMD_ZEN = 10125,
    CMD_PANEL_REDO = 10143,
    CMD_PANEL_UNDO = 10144,
    CMD_HINT = 10145,
    CMD_MENU_SETUP = 10146,
    CMD_MENU_STAT = 10147,
    CMD_MENU_HELP = 10148,
    CMD_MENU_EXIT = 10149,
    CMD_STAT_RESET = 10150,
    CMD_HELP_PREV = 10151,
    CMD_PANEL_CLOSE = 10152,
    CMD_HELP_NEXT = 10153,
    // The setup switches (the settings table names which switch each one turns).
    CMD_SOUNDS = 10154,
    CMD_MUSIC = 10155,
    CMD_FULL_SCREEN = 10156,
    CMD_AUTO_HINT = 10157,
    CMD_GOAL_LINES = 10158,
    CMD_STAT_NEXT = 10159,
};

// How a command treats what the player sees when it arrives.
enum class CommandGroup {
    // A choice from the menu, a key or the chooser: it gives way to no one, and a later one
    // replaces a size change still waiting for its pictures.
    Game,
    // A press on a panel (or the automatic hint's): it puts away the win card first, and it
    // leaves a waiting size change be.
    Panel,
};

struct CommandInfo {
    Command id;
    CommandGroup group;
};

// Every command once, in number order.
const std::vector<CommandInfo>& commandTable();
// The row of a command, or nullptr for a number that is no command.
const CommandInfo* findCommand(int id);

} // namespace morvik
