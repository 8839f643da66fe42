#pragma once

#include <string>
#include <vector>

#include "core/settings_store.h"

namespace morvik {

// A game's name as the player reads it, from the name its statistics are kept under:
// "MV3/BASIC/" is "3 X 3 BASIC", "TOURNAMENT/MV5/" "TOURNEY 5 X 5", "TOURNAMENT/ZEN/"
// "TOURNEY ZEN". The panel font has capitals, digits and a few signs, so the title keeps to
// them. A name of another shape is shown as it is.
std::string gameTitle(const std::string& gameName);

// The statistics line naming the player and the game: "ANNA: 3 X 3 BASIC".
std::string statisticsTitle(const std::string& playerName, const std::string& gameName);

// Every game the player has statistics of (a win or a loss stored), as statistics names: the
// current game first, then the others by board size and type, then the tournaments.
std::vector<std::string> playedGames(const SettingsStore* store, const std::string& playerName,
                                     const std::string& currentGame);

// The game after `shown` in the player's played games, round to the first.
std::string nextPlayedGame(const SettingsStore* store, const std::string& playerName,
                           const std::string& currentGame, const std::string& shown);

} // namespace morvik
