#include "hud/history_chart.h"

#include <algorithm>

namespace morvik {

HistoryChart historyChart(const std::vector<PlayedGame>& games) {
    HistoryChart chart;
    const std::size_t first = games.size() > kChartGames ? games.size() - kChartGames : 0;
    const std::size_t count = games.size() - first;
    for (std::size_t i = first; i < games.size(); ++i) {
        chart.longestSeconds = std::max(chart.longestSeconds, games[i].seconds);
        chart.mostMoves = std::max(chart.mostMoves, games[i].moves);
    }
    // A measure that is 0 in every game lies on the bottom line rather than dividing by nothing.
    auto scaled = [](std::uint32_t value, std::uint32_t largest) { return largest ? double(value) / largest : 0.0; };
    for (std::size_t i = first; i < games.size(); ++i) {
        const PlayedGame& g = games[i];
        chart.points.push_back({(double(i - first) + 0.5) / double(count), scaled(g.seconds, chart.longestSeconds),
                                scaled(g.moves, chart.mostMoves), g.won});
    }
    return chart;
}

} // namespace morvik
