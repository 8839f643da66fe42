// What one save of the configuration costs: the store's durable write (the new file synced,
// renamed over the old one with the old kept as the last good copy, the folder synced) on a
// file of a realistic size, beside the same bytes written and renamed without any sync.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/init.h>

#include "app/durable_file.h"
#include "app/wx_settings_store.h"
#include "core/game_log.h"
#include "core/game_state.h"
#include "core/saved_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Four players, each with statistics for every size and type and a 13 × 13 saved game.
void fill(morvik::SettingsStore& store) {
    morvik::GameState game;
    game.newGame(13);
    for (const char* player : {"ANNA", "BO", "KAI", "MIRA"}) {
        store.writeString(morvik::savedGameKey(player, morvik::GameSlot::LastGame), game.savedGameText());
        for (const char* size : {"MV3", "MV5", "MV7", "MV11", "MV13"})
            for (const char* type : {"BASIC", "HIDDEN", "FIXED", "ZEN"})
                for (const char* key : {"TotalWins", "TotalLoses", "BestWin", "AverageWin"})
                    store.writeLong(std::string(player) + "/" + size + "/" + type + "/" + key, 12345);
    }
}

void BM_SaveDurably(benchmark::State& state) {
    wxInitializer toolkit;
    const morvik::test::TempDir folder{"morvik-bench"};
    {
        morvik::WxSettingsStore store(folder.str() + "/MorvikAppDemo.conf");
        fill(store);
        store.flush();
        long n = 0;
        for (auto _ : state) {
            store.writeLong("KAI/MV3/BASIC/TotalWins", ++n);
            if (!store.flush()) state.SkipWithError("the save failed");
        }
        state.counters["bytes"] = static_cast<double>(fs::file_size(folder / "MorvikAppDemo.conf"));
    }
}
BENCHMARK(BM_SaveDurably)->Unit(benchmark::kMillisecond)->UseRealTime();

// The end of a game with every player's history full: the game read into the ring (its hundred
// slots), written over the oldest, the records read and bettered, and the file saved durably.
void BM_GameEndWithFullHistories(benchmark::State& state) {
    wxInitializer toolkit;
    const morvik::test::TempDir folder{"morvik-bench"};
    {
        morvik::WxSettingsStore store(folder.str() + "/MorvikAppDemo.conf");
        fill(store);
        morvik::PlayedGame game;
        game.size = 13;
        game.type = morvik::HIDDEN;
        game.seed = 1'700'000'000;
        game.won = true;
        game.seconds = 1234;
        game.moves = 345;
        game.score = 98765;
        for (const char* player : {"ANNA", "BO", "KAI", "MIRA"})
            for (std::size_t i = 0; i < morvik::kHistoryLength; ++i) morvik::logPlayedGame(store, player, game);
        store.flush();
        for (auto _ : state) {
            ++game.score;  // a new best score: a record is written too
            morvik::logPlayedGame(store, "KAI", game);
            if (!store.flush()) state.SkipWithError("the save failed");
        }
        state.counters["bytes"] = static_cast<double>(fs::file_size(folder / "MorvikAppDemo.conf"));
    }
}
BENCHMARK(BM_GameEndWithFullHistories)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the history's readers cost alone: the ring read and ordered, and the chart's query.
void BM_ReadFullHistory(benchmark::State& state) {
    wxInitializer toolkit;
    const morvik::test::TempDir folder{"morvik-bench"};
    morvik::WxSettingsStore store(folder.str() + "/MorvikAppDemo.conf");
    morvik::PlayedGame game;
    game.won = true;
    for (std::size_t i = 0; i < morvik::kHistoryLength; ++i) {
        game.moves = static_cast<std::uint32_t>(i);
        morvik::logPlayedGame(store, "KAI", game);
    }
    for (auto _ : state) {
        const auto history = morvik::readHistory(store, "KAI");
        benchmark::DoNotOptimize(morvik::recentGames(history, 3, morvik::BASIC, 20));
    }
}
BENCHMARK(BM_ReadFullHistory)->Unit(benchmark::kMicrosecond);

void BM_SaveWithoutSync(benchmark::State& state) {
    wxInitializer toolkit;
    const morvik::test::TempDir folder{"morvik-bench"};
    const std::string file = folder.str() + "/MorvikAppDemo.conf";
    {
        morvik::WxSettingsStore store(file);
        fill(store);
        store.flush();
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    for (auto _ : state) {
        std::ofstream(file + ".tmp", std::ios::binary) << bytes;
        std::rename((file + ".tmp").c_str(), file.c_str());
    }
}
BENCHMARK(BM_SaveWithoutSync)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
