// A helper process for the kill tests: the real settings store and the game's own statistics,
// history, records and saved-game writes, round after round. After each round whose writes all reached the disk it
// prints "saved N" (N wins recorded in all), so a test that kills it knows what must survive.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/init.h>

#include "app/wx_settings_store.h"
#include "core/game_log.h"
#include "core/game_state.h"
#include "support/recording_host.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    wxInitializer toolkit;
    morvik::WxSettingsStore store(argv[1]);
    morvik::test::RecordingHost host;
    morvik::GameState game;
    game.host = &host;
    game.config = &store;
    game.playerName = "KAI";
    game.newGame(3);
    const int rounds = std::atoi(argv[2]);
    for (int round = 1; round <= rounds; ++round) {
        // A win as the rules write it: the game into the history and the records, then the
        // counters, flushed together.
        morvik::PlayedGame won;
        won.seed = static_cast<std::uint32_t>(round);
        won.won = true;
        won.seconds = won.moves = static_cast<std::uint32_t>(round);
        won.score = 100 + round;
        morvik::logPlayedGame(store, "KAI", won);
        game.recordWin(100 + round);
        game.newGame(3);
        const bool saved = game.saveGame();
        if (host.told.empty() && saved) {
            std::printf("saved %ld\n", store.readLong("KAI/MV3/BASIC/TotalWins", 0));
            std::fflush(stdout);
        }
    }
    std::printf("done\n");
    std::fflush(stdout);
    return 0;
}
