#pragma once

#include <optional>

#include "core/replay.h"

namespace morvik {

class GameState;

// The replay of the game on show: a won game's as taken at its win; for a game in play, its
// description and the moves that led from its start to the board on show (the moves undone
// since are not part of it). None when the game cannot be
// replayed from its code: it has no description (restored from a save written before they
// were kept), or its kept moves do not begin at its start (a long game whose saved history
// kept only its latest moves).
std::optional<Replay> replayOfGame(const GameState& game);

} // namespace morvik
