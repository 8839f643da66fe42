#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/played_game.h"
#include "core/settings_store.h"

namespace morvik {

// The player's last games, kept in the settings store as a ring of kHistoryLength entries:
// "<player>/History/<slot>" holds "<number> <played game>" (core/played_game.h), where the
// number counts the player's games and the slot is that number modulo the ring's length. A
// game played writes one entry, over the oldest once the ring is full; an entry that cannot
// be read (a damaged or hand-edited line, one in another slot than its number's, or one older
// than the newest by the ring's length) is left out and costs nothing else. Reading never looks at more than the ring's slots.
inline constexpr std::size_t kHistoryLength = 100;

// The player's games in the history, oldest first.
std::vector<PlayedGame> readHistory(const SettingsStore& store, const std::string& player);
// Adds a game as the newest (does not flush the store).
void appendHistory(SettingsStore& store, const std::string& player, const PlayedGame& game);

// The last `count` games of a board size and type, won or lost, oldest first: what a chart of
// time and moves over the recent games draws.
std::vector<PlayedGame> recentGames(const std::vector<PlayedGame>& history, std::uint32_t size, std::int32_t type,
                                    std::size_t count);
// The levels played so far of the tournament the newest game belongs to, oldest first: the
// newest game and the ones before it as long as each is the level before the next, down to the
// first level; after a tournament's last level, every level of it. Empty when the newest game
// was no tournament level or its run does not reach the first level.
std::vector<PlayedGame> lastTournamentLevels(const std::vector<PlayedGame>& history);

} // namespace morvik
