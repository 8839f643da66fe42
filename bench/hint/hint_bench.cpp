// Planning a hint (the slot's request: the solver's choice, its construction and its plan) on every
// position where a player following the hints asks for one, collected from whole games.
#include <benchmark/benchmark.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "play/hint/hint.h"
#include "play/hint/ostale_staze.h"
#include "play/hint/prva_staza.h"
#include "play/hint/zadnja_staza.h"
#include "tools/solve/hint_player.h"

namespace {

using morvik::GameState;
using morvik::Matrix;
using morvik::solve::HintPlayer;

enum Solver { Any, First, Last, Other };

// typeid looks at the object behind the pointer and compares exact types, so a class derived from
// PrvaStaza would not count as First. A null h is answered before it could be dereferenced, and
// only Any accepts it.
bool matches(const morvik::hint::Hint* h, Solver solver) {
    if (!h) return solver == Any;
    switch (solver) {
    case Any: return true;
    case First: return typeid(*h) == typeid(morvik::hint::PrvaStaza);
    case Last: return typeid(*h) == typeid(morvik::hint::ZadnjaStaza);
    case Other: return typeid(*h) == typeid(morvik::hint::OstaleStaze);
    }
    return false;
}

// The boards on which hints were asked for in `games` games of size 13.
std::vector<Matrix> positions(HintPlayer& player, std::int32_t type, Solver solver, int games) {
    std::vector<Matrix> found;
    for (int g = 0; g < games; ++g) {
        // The third argument depends on g alone, 4000 to 4003 for the four games planHints asks
        // for, so variants of the same type pass the same values.
        player.newGame(13, type, 4000 + g);
        // The guard ends a game after 5000 hints if following them has not solved it.
        for (int guard = 0; guard < 5000 && !player.game.solved; ++guard) {
            player.hints.request();
            morvik::hint::Hint* h = player.hints.content();
            if (!h || h->planned.empty()) break;
            if (matches(h, solver)) found.push_back(player.game.currentBoard);
            // A copy, because the moves are performed on the player whose slot holds h, and the
            // loop must not walk a plan that could change under it.
            const morvik::hint::Plan plan = h->planned;
            for (const auto& m : plan) player.perform(m);
        }
    }
    return found;
}

void planHints(benchmark::State& state, std::int32_t type, Solver solver) {
    HintPlayer player;
    const std::vector<Matrix> boards = positions(player, type, solver, 4);
    if (boards.empty()) {
        state.SkipWithError("no positions");
        return;
    }
    GameState& game = player.game;
    game.switches.sounds = false;
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.currentBoard = boards[i++ % boards.size()];
        game.evaluate(true);
        state.ResumeTiming();
        player.hints.request();
        benchmark::DoNotOptimize(player.hints.content());
    }
    state.counters["positions"] = static_cast<double>(boards.size());
}

} // namespace

BENCHMARK_CAPTURE(planHints, size13_basic_all, morvik::BASIC, Any)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(planHints, size13_basic_first_track, morvik::BASIC, First)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(planHints, size13_basic_last_track, morvik::BASIC, Last)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(planHints, size13_basic_other_tracks, morvik::BASIC, Other)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(planHints, size13_zen_all, morvik::ZEN, Any)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
