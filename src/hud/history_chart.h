#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/played_game.h"

namespace morvik {

// The statistics panel's chart of the recent games of one size and type: each game's time and
// moves, oldest on the left, each measure scaled to its own largest value so that both lines
// use the chart's whole height.
inline constexpr std::size_t kChartGames = 20;

struct ChartPoint {
    double x = 0;               // 0 (left) .. 1 (right): the games spread evenly, each in the middle of its share
    double time = 0, moves = 0; // 0 (bottom) .. 1 (the largest value of the games shown)
    bool won = false;
};

struct HistoryChart {
    std::vector<ChartPoint> points;
    std::uint32_t longestSeconds = 0, mostMoves = 0;
};

// The chart of `games` (oldest first, as recentGames gives them); the last kChartGames only.
HistoryChart historyChart(const std::vector<PlayedGame>& games);

} // namespace morvik
