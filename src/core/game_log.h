#pragma once

#include <string>

#include "core/game_history.h"
#include "core/played_game.h"
#include "core/records.h"
#include "core/settings_store.h"

namespace morvik {

// What the game keeps of every finished game of a player: the history (core/game_history.h)
// and, for a won game, the records of its size and type (core/records.h). Only these and the
// store: whoever owns the statistics owns this too. Does not flush the store. A game that has
// no stored form (a type without a name, a size the game does not offer) is not kept.
RecordsBroken logPlayedGame(SettingsStore& store, const std::string& player, const PlayedGame& game);

} // namespace morvik
