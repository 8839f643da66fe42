#pragma once

#include <cstdint>
#include <string>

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

// The line over a tournament's badge: the level being played out of all of them and its game
// type ("2/4 HIDDEN"); empty outside a tournament. The picture alone says only "a tournament".
inline std::string tournamentBadgeCaption(const GameState& game) {
    if (runningTournamentKind(game) == 0) return "";
    const Tournament& t = *game.tournament;
    std::string type = gameTypeName(game.gameType);
    if (type.empty()) type = gameTypeName(BASIC);  // a type without a name plays by the BASIC rules
    return std::to_string(t.currentLevel + 1) + "/" + std::to_string(t.levels.size()) + " " + type;
}

} // namespace morvik
