#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/menu.h>

#include "core/game_state.h"

namespace morvik {

// The commands a player reaches by keys and by the main window's right-click menu, in one
// table: the key handler and the menu read the same rows, so the shortcut shown beside an
// entry is the one that works.
struct CommandShortcut {
    int command;      // a numbered command (ID_*)
    int key;          // an upper-case letter, a digit or a toolkit key code (WXK_*)
    bool ctrl;
    int shift;        // 0: without Shift, 1: with Shift, -1: either
    const char* text; // as shown beside the menu entry
};
const std::vector<CommandShortcut>& commandShortcuts();

// The numbered command of a key as the toolkit reports it (a control character such as 26
// for Ctrl+Z counts as its letter with Ctrl), or 0 when the key is no shortcut.
int commandForKey(int keyCode, bool ctrlDown, bool shiftDown);

// The shortcut shown for a command: the first row of the table naming it, or "".
std::string shortcutText(int command);

// One entry of the right-click menu: a numbered command (ID_*) or a panel button (BTN_*, sent
// like the button itself); 0 marks a separator.
struct CommandMenuEntry {
    int id;
    const char* label;
    bool check = false;  // shows a switch (music, full screen)
};
const std::vector<CommandMenuEntry>& commandMenuEntries();

// Whether an entry can do anything in the game as it is: Undo and Redo only with a step to
// take back or to do again, and not on a won board, which takes neither; the hint not on a
// solved board. A disabled entry
// tells the player so before the choice rather than by nothing happening.
bool menuEntryCanAct(const GameState& game, int id);
// Whether a switch entry shows its mark (the switch is on).
bool menuSwitchOn(const GameState& game, int id);

// The right-click menu for the game as it is now (the switches show their state). Choosing an
// entry queues its command for the application, which carries it out after the menu has closed.
std::unique_ptr<wxMenu> makeCommandMenu(GameState& game);

} // namespace morvik
