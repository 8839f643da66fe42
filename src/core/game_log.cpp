#include "core/game_log.h"

namespace morvik {

RecordsBroken logPlayedGame(SettingsStore& store, const std::string& player, const PlayedGame& game) {
    appendHistory(store, player, game);
    return updateRecords(store, recordsPrefix(player, game.size, game.type), game);
}

} // namespace morvik
