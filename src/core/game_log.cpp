#include "core/game_log.h"

namespace morvik {

RecordsBroken logPlayedGame(SettingsStore& store, const std::string& player, const PlayedGame& game) {
    // A game of a type without a name (a saved game can hold one) or a size the game does not
    // offer has no stored form: it would be written only to be dropped, and its records kept
    // under a name no game has.
    if (!parsePlayedGame(playedGameText(game))) return {};
    appendHistory(store, player, game);
    return updateRecords(store, recordsPrefix(player, game.size, game.type), game);
}

} // namespace morvik
