// The statistics panel's work per drawing of its records and chart: the three records of the
// size and type on show, the player's whole history (100 entries) read back, the recent games
// of that size and type picked, and the chart's points made. The panel draws once a second
// while it is open and after every reported change.
#include <benchmark/benchmark.h>

#include <wx/init.h>

#include "app/wx_settings_store.h"
#include "core/game_history.h"
#include "core/game_log.h"
#include "hud/history_chart.h"
#include "support/temp_dir.h"

namespace {

void BM_StatisticsRecordsAndChart(benchmark::State& state) {
    wxInitializer toolkit;
    const morvik::test::TempDir folder{"morvik-bench"};
    morvik::WxSettingsStore store(folder.str() + "/MorvikAppDemo.conf");
    // A full ring: games of every size and type, a fifth of them 5 x 5 BASIC.
    for (std::uint32_t i = 0; i < morvik::kHistoryLength; ++i) {
        morvik::PlayedGame g;
        g.size = morvik::kBoardSizes[i % 5];
        g.type = i % 4 == 0 ? morvik::BASIC : morvik::HIDDEN;
        g.seed = 1700000000u + i;
        g.won = i % 3 != 0;
        g.seconds = 30 + i;
        g.moves = 10 + i % 17;
        g.score = g.won ? 500 : 0;
        g.date = {2027, 1, 2};
        morvik::logPlayedGame(store, "ANNA", g);
    }
    store.flush();
    const std::string prefix = morvik::recordsPrefix("ANNA", 5, morvik::BASIC);
    std::size_t points = 0;
    for (auto _ : state) {
        const morvik::Records records = morvik::readRecords(store, prefix);
        const auto recent = morvik::recentGames(morvik::readHistory(store, "ANNA"), 5, morvik::BASIC, morvik::kChartGames);
        const morvik::HistoryChart chart = morvik::historyChart(recent);
        points = chart.points.size();
        benchmark::DoNotOptimize(records);
        benchmark::DoNotOptimize(chart);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_StatisticsRecordsAndChart)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
