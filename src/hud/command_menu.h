#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/menu.h>


namespace morvik {

class GameState;

// One entry of the right-click menu: a command (core/commands.h), sent like every other sender
// sends it; 0 marks a separator. The keys shown beside an entry come from the key table, so
// the shortcut shown is the one that works.
struct CommandMenuEntry {
    int id;
    std::string label;
    bool check = false;  // shows a setting's switch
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
