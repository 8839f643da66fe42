// Per-player statistics: wins, losses, best and running average score.
#include <cstdint>

#include "core/clock.h"
#include "core/counters.h"
#include "core/game_state.h"
#include "core/game_title.h"

namespace morvik {

// The counters are written as long: it must hold every count.
static_assert(sizeof(long) == sizeof(std::int64_t));

std::string GameState::statisticsPrefix() const { return playerName + "/" + gameName(); }

std::string GameState::shownStatisticsGame() const { return statisticsShown.empty() ? gameName() : statisticsShown; }

std::string GameState::shownStatisticsPrefix() const { return playerName + "/" + shownStatisticsGame(); }

void GameState::showNextStatistics() {
    const std::string next = nextPlayedGame(config, playerName, gameName(), shownStatisticsGame());
    statisticsShown = next == gameName() ? std::string() : next;
    // A reset armed for one game must not fall on the next one shown.
    statisticsReset.disarm();
}

void GameState::recordWin(std::int32_t total) {
    if (!config) return;
    const std::string prefix = statisticsPrefix();
    const std::int64_t wins = countUp(config->readLong(prefix + "TotalWins", 0));
    config->writeLong(prefix + "TotalWins", static_cast<long>(wins));
    const std::int64_t losses = storedCount(config->readLong(prefix + "TotalLoses", 0));
    // A negative count from a damaged file is written back as what it counts: none.
    config->writeLong(prefix + "TotalLoses", static_cast<long>(losses));
    const std::int64_t best = config->readLong(prefix + "BestWin", 0);
    if (total > best) config->writeLong(prefix + "BestWin", total);
    const std::int64_t average = config->readLong(prefix + "AverageWin", 0);
    config->writeLong(prefix + "AverageWin", static_cast<long>(averageAfter(average, countSum(wins, losses), total)));
    flushStore(StoreWrite::Statistics);
}

void GameState::recordLoss() {
    if (!config) return;
    const std::string prefix = statisticsPrefix();
    const std::int64_t losses = countUp(config->readLong(prefix + "TotalLoses", 0));
    config->writeLong(prefix + "TotalLoses", static_cast<long>(losses));
    const std::int64_t wins = storedCount(config->readLong(prefix + "TotalWins", 0));
    config->writeLong(prefix + "TotalWins", static_cast<long>(wins));
    const std::int64_t average = config->readLong(prefix + "AverageWin", 0);
    // A loss scores nothing.
    config->writeLong(prefix + "AverageWin", static_cast<long>(averageAfter(average, countSum(wins, losses), 0)));
    flushStore(StoreWrite::Statistics);
}

void GameState::resetStatistics() {
    if (!config) return;
    const std::string prefix = shownStatisticsPrefix();
    for (const char* key : {"TotalWins", "TotalLoses", "BestWin", "AverageWin"}) config->writeLong(prefix + key, 0);
    flushStore(StoreWrite::Statistics);
}

void GameState::resetStatisticsClicked() {
    if (statisticsReset.click(clock().nowMs())) resetStatistics();
    host->refreshMainWindow();
}

} // namespace morvik
