#pragma once

// The boards the help's pictures show, made and judged by the game's own rules: a picture
// never shows a board the game could not have, nor a colour as done that the game would not
// count as done.

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_type.h"
#include "core/matrix.h"

namespace art {

struct HelpBoard {
    morvik::Matrix goal, board;
    std::vector<int> toDo;  // colour values still to bring onto a line (the TO DO column)
    std::vector<int> done;  // colour values lying on a line through the free cell
};

// One slide of a row ('r') or a column ('c') by a number of cells.
struct HelpMove {
    char axis;
    int line, by;
};

// The goal of a size as a new game makes it, the moves applied, and the board judged as the
// game judges a BASIC board.
HelpBoard helpBoard(std::uint32_t size, const std::vector<HelpMove>& moves);

// The Quick start's 3 x 3 board: one slide away from the goal, some colours done, some not.
HelpBoard quickStartBoard();
// The goal's picture: a 5 x 5 board a few slides away from its goal.
HelpBoard shuffledBoard();

// The order a tournament plays the types in, from the game's own tournament.
std::vector<morvik::GameType> tournamentOrder();
// "Basic", "Fixed", "Hidden", "Zen": the type's name as the help writes it.
std::string typeTitle(std::int32_t type);
// The types' names in the tournament's order: "Basic, Hidden, Fixed, then Zen".
std::string tournamentOrderText();

} // namespace art
