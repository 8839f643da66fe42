#pragma once

#include <cstdint>
#include <string>

#include "core/daily_game.h"
#include "core/game_code.h"
#include "core/game_state.h"
#include "core/game_type.h"
#include "core/tournament.h"

namespace morvik {

// The picture of the game badge for the game being played: the board size and the type's letter
// ("7h.png"); in a tournament of every type on one size that size with "T" ("5T.png"), in a
// tournament of one type on growing sizes that type's letter with "T" ("hT.png").
// `tournamentKind` is the running tournament's kind, 0 without one.
inline std::string badgeFileName(std::uint32_t boardSize, std::int32_t gameType, std::int32_t tournamentKind) {
    char letter = 'b';
    switch (gameType) {
    case FIXED: letter = 'f'; break;
    case HIDDEN: letter = 'h'; break;
    case ZEN: letter = 'z'; break;
    default: break;
    }
    const std::string size = std::to_string(boardSize);
    if (tournamentKind == Tournament::kSameLevel) return size + "T.png";
    if (tournamentKind == Tournament::kSameDifficulty) return std::string(1, letter) + "T.png";
    return size + letter + ".png";
}

// The size-3 picture of the same game: every data set has it, so it stands in for a size
// whose badge is missing.
inline std::string fallbackBadgeFileName(std::int32_t gameType, std::int32_t tournamentKind) {
    return badgeFileName(3, gameType, tournamentKind);
}

// The kind of the tournament being played, 0 without one; a tournament left behind but no
// longer running does not count.
inline std::int32_t runningTournamentKind(const GameState& game) {
    return game.tournamentActive && game.tournament ? game.tournament->kind : 0;
}

// The number (1-based) of the tournament level the badge speaks of: the level being played,
// or, while a won level's card is on show, the level just won. The win has already moved the
// tournament on (to the next level, or back to the first after the last one), so the level
// just won is the one before the current one, and the last one when the series is complete.
inline std::uint32_t badgeLevelNumber(const GameState& game) {
    const Tournament& t = *game.tournament;
    if (!game.wonFlag) return t.currentLevel + 1;
    if (game.tournamentFinished) return static_cast<std::uint32_t>(t.levels.size());
    return t.currentLevel > 0 ? t.currentLevel : 1;
}

// The line over a tournament's badge: the level out of all of them and its game type
// ("2/4 HIDDEN"), the level being played during play and the level just won on its card;
// empty outside a tournament. The picture alone says only "a tournament".
inline std::string tournamentBadgeCaption(const GameState& game) {
    if (runningTournamentKind(game) == 0) return "";
    const Tournament& t = *game.tournament;
    std::string type = gameTypeName(game.gameType);
    if (type.empty()) type = gameTypeName(BASIC);  // a type without a name plays by the BASIC rules
    return std::to_string(badgeLevelNumber(game)) + "/" + std::to_string(t.levels.size()) + " " + type;
}

// The line over the badge: the tournament's level, or "TODAY" on today's board (the day's
// board is a BASIC game, and its picture alone would not say which).
inline std::string badgeCaption(const GameState& game) {
    const std::string tournament = tournamentBadgeCaption(game);
    if (!tournament.empty()) return tournament;
    return game.gameDesc && isRecentDailyGame(*game.gameDesc, todayUtc(game.clock())) ? "TODAY" : "";
}

// The code of the game in play (core/game_code.h), as the game card and the statistics show
// it; empty for a game that has none (one left by a version that did not keep its seed).
inline std::string gameInPlayCode(const GameState& game) { return game.gameDesc ? gameCode(*game.gameDesc) : ""; }

} // namespace morvik
