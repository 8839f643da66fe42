#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/colour.h"
#include "core/game_type.h"
#include "core/matrix.h"

namespace morvik {

using Cell = std::pair<int, int>;  // (row, column)
// The places of each line of the goal: group g holds the cells of value g + 1.
using ColourGroups = std::vector<std::vector<Cell>>;

// The goal's lines, read off the goal board.
ColourGroups colourGroupsOf(const Matrix& goal);

// The colour of a cell value in a colour table (its entries repeat past its end).
Colour colourIn(const std::vector<Colour>& table, int value);

// How far a board is from its goal. A pure function of the boards, the goal's lines, the
// colour table and the type: the game state keeps the latest one, the panels draw it.
struct Evaluation {
    std::vector<bool> groupComplete;    // per line of the goal
    std::map<int, Colour> groupColours; // value on a finished line -> the colour it shows
    std::vector<int> unmatchedValues;   // the values still to do (the TO DO column)
    std::uint32_t points = 0;
    double completion = 0;
    bool solved = false;
};

// BASIC, FIXED and HIDDEN: a line is finished when its places, shifted with the free cell,
// hold one value. ZEN: a line is finished when the board, centred on the free cell, holds the
// goal's value on it; a ZEN game is won when every line is.
Evaluation evaluateBoard(const Matrix& current, const Matrix& goal, const ColourGroups& groups,
                         const std::vector<Colour>& colours, std::int32_t gameType);

// The score of a won game.
struct ScoreTables {
    std::map<std::uint32_t, double> movesPar, timePar;
    std::map<std::int32_t, double> typeMultiplier;
};
ScoreTables standardScoreTables();

struct WinScore {
    std::int32_t basicPoints = 0, movesBonus = 0, timeBonus = 0;
    std::uint32_t total = 0;  // the whole score, rounded once (not the sum of the rounded parts)
};
WinScore scoreWin(const ScoreTables& tables, std::uint32_t boardSize, std::int32_t gameType, std::uint32_t points,
                  std::uint32_t moves, std::uint32_t seconds);

} // namespace morvik
