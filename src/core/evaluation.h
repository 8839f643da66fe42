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
    std::uint32_t total = 0;  // the sum of the three parts, as the win card adds them up
};

// The points a finished line is worth before the type's weight: its length (the board size),
// or one in ZEN, where a line counts once its own colour stands on it.
std::uint32_t pointsPerLine(std::uint32_t boardSize, std::int32_t gameType);
// The weighted points of the lines finished so far: every line is worth the same whole number
// (its points times the type's weight, truncated), so the POINTS counter grows by one amount a
// line and, at the win, shows what the card's "Basic points" shows.
std::int32_t basicPointsOf(const std::map<std::int32_t, double>& typeMultiplier, std::uint32_t boardSize,
                           std::int32_t gameType, std::uint32_t points);
WinScore scoreWin(const ScoreTables& tables, std::uint32_t boardSize, std::int32_t gameType, std::uint32_t points,
                  std::uint32_t moves, std::uint32_t seconds);

} // namespace morvik
