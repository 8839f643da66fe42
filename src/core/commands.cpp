#include "core/commands.h"

#include <algorithm>

namespace morvik {

const std::vector<CommandInfo>& commandTable() {
    using G = CommandGroup;
    static const std::vector<CommandInfo> table = {
        {CMD_SAVE_GAME, G::Game},      {CMD_LOAD_GAME, G::Game},     {CMD_RESTART, G::Game},
        {CMD_ALT_VIEW, G::Game},       {CMD_UNDO, G::Game},          {CMD_REDO, G::Game},
        {CMD_QUIT, G::Game},           {CMD_NEW_GAME_3, G::Game},    {CMD_NEW_GAME_5, G::Game},
        {CMD_NEW_GAME_7, G::Game},     {CMD_NEW_GAME_11, G::Game},   {CMD_NEW_GAME_13, G::Game},
        {CMD_HELP_CONTENTS, G::Game},  {CMD_ABOUT, G::Game},         {CMD_RESERVED_18, G::Game},
        {CMD_RESERVED_19, G::Game},    {CMD_TYPE_BASIC, G::Game},    {CMD_TYPE_FIXED, G::Game},
        {CMD_TYPE_HIDDEN, G::Game},    {CMD_TYPE_ZEN, G::Game},      {CMD_COPY_GAME_CODE, G::Game},
        {CMD_PLAY_CODE, G::Game},      {CMD_TODAYS_BOARD, G::Game},  {CMD_WATCH_REPLAY, G::Game},
        {CMD_SAVE_REPLAY, G::Game},    {CMD_OPEN_REPLAY, G::Game},   {CMD_TOURNAMENT, G::Panel},
        {CMD_HIDDEN, G::Panel},        {CMD_FIXED, G::Panel},        {CMD_BASIC, G::Panel},
        {CMD_ZEN, G::Panel},           {CMD_PANEL_REDO, G::Panel},   {CMD_PANEL_UNDO, G::Panel},
        {CMD_HINT, G::Panel},          {CMD_MENU_SETUP, G::Panel},   {CMD_MENU_STAT, G::Panel},
        {CMD_MENU_HELP, G::Panel},     {CMD_MENU_EXIT, G::Panel},    {CMD_STAT_RESET, G::Panel},
        {CMD_HELP_PREV, G::Panel},     {CMD_PANEL_CLOSE, G::Panel},  {CMD_HELP_NEXT, G::Panel},
        {CMD_SOUNDS, G::Panel},        {CMD_MUSIC, G::Panel},        {CMD_FULL_SCREEN, G::Panel},
        {CMD_AUTO_HINT, G::Panel},     {CMD_GOAL_LINES, G::Panel},   {CMD_STAT_NEXT, G::Panel},
    };
    return table;
}

const CommandInfo* findCommand(int id) {
    const auto& table = commandTable();
    const auto it = std::find_if(table.begin(), table.end(), [id](const CommandInfo& c) { return c.id == id; });
    return it == table.end() ? nullptr : &*it;
}

} // namespace morvik
