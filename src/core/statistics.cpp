// Per-player statistics (wins, losses, best and running average score) and the way a finished
// game reaches the player's history and records.
#include <cstdint>

#include "core/clock.h"
#include "core/counters.h"
#include "core/daily_game.h"
#include "core/game_log.h"
#include "core/game_state.h"
#include "core/game_title.h"

namespace morvik {

// The counters are written as long: it must hold every count.
static_assert(sizeof(long) == sizeof(std::int64_t));

// Key names are appended directly because the game name ends in a slash, as in
// "ANNA/MV3/BASIC/TotalWins".
std::string GameState::statisticsPrefix() const { return playerName + "/" + gameName(); }

// An empty statisticsShown stands for the current game, so the view follows when the game changes;
// showNextStatistics stores the current game that way too.
std::string GameState::shownStatisticsGame() const { return statisticsShown.empty() ? gameName() : statisticsShown; }

std::string GameState::shownStatisticsPrefix() const { return playerName + "/" + shownStatisticsGame(); }

void GameState::showNextStatistics() {
    const std::string next = nextPlayedGame(config, playerName, gameName(), shownStatisticsGame());
    statisticsShown = next == gameName() ? std::string() : next;
    // A reset armed for one game must not fall on the next one shown.
    statisticsReset.disarm();
}

void GameState::recordWin(std::int32_t total) { countGame(total); }

void GameState::recordLoss() { countGame(std::nullopt); }

void GameState::countGame(std::optional<std::int32_t> winTotal) {
    if (!config) return;
    const std::string prefix = statisticsPrefix();
    const std::string winsKey = prefix + "TotalWins", lossesKey = prefix + "TotalLoses";
    std::int64_t wins = storedCount(config->readLong(winsKey, 0));
    std::int64_t losses = storedCount(config->readLong(lossesKey, 0));
    std::int64_t& counted = winTotal ? wins : losses;
    counted = countUp(counted);
    // Both counts are written: a negative one from a damaged file goes back as what it counts,
    // none.
    config->writeLong(winsKey, static_cast<long>(wins));
    config->writeLong(lossesKey, static_cast<long>(losses));
    if (winTotal && *winTotal > config->readLong(prefix + "BestWin", 0)) config->writeLong(prefix + "BestWin", *winTotal);
    const std::int64_t average = config->readLong(prefix + "AverageWin", 0);
    // A loss scores nothing.
    config->writeLong(prefix + "AverageWin",
                      static_cast<long>(averageAfter(average, countSum(wins, losses), winTotal.value_or(0))));
    flushStore(StoreWrite::Statistics);
}

RecordsBroken GameState::logGame(bool won, std::int32_t score) {
    if (!config) return {};
    PlayedGame played;
    const GameDesc desc = gameDesc.value_or(GameDesc{boardSize, gameType, 0, tournamentLevel()});
    played.size = desc.size;
    played.type = desc.type;
    if (gameDesc) played.seed = desc.seed;
    played.tournamentLevel = desc.tournamentLevel;
    played.won = won;
    played.seconds = secondsCount;
    played.moves = movesCount;
    played.score = won ? score : 0;
    played.date = today(clock());
    const RecordsBroken broken = logPlayedGame(*config, playerName, played);
    if (won && gameDesc && isRecentDailyGame(*gameDesc, todayUtc(clock())))
        updateRecords(*config, dailyRecordsPrefix(playerName, played.size), played);
    return broken;
}

// Clears the game on show, which need not be the one being played.
void GameState::resetStatistics() {
    if (!config) return;
    const std::string prefix = shownStatisticsPrefix();
    for (const char* key : {"TotalWins", "TotalLoses", "BestWin", "AverageWin"}) config->writeLong(prefix + key, 0);
    flushStore(StoreWrite::Statistics);
}

// The first click only arms the button and a second within the window resets. The window is
// redrawn after both, so that it can show the armed state.
void GameState::resetStatisticsClicked() {
    if (statisticsReset.click(clock().nowMs())) resetStatistics();
    host->refreshMainWindow();
}

} // namespace morvik
