/*
 * Steps through a tournament's list of levels, writes its progress as text, and fills the list for
 * the two kinds of series.
 */
#include "core/tournament.h"

namespace morvik {

void Tournament::advance() {
    // Thrown before the index moves, so currentLevel stays valid: with three levels, 2 + 1 >= 3
    // ends the tour.
    if (currentLevel + 1 >= levels.size()) throw TourEnded{};
    ++currentLevel;
}

void Tournament::write(std::ostream& out) const {
    // The cast writes the letter, 'l', not its number.
    out << static_cast<char>(kind) << ' ' << currentLevel << ' ' << basicTotal << ' ' << movesTotal << ' '
        << timeTotal << ' ';
}

SameLevelTournament::SameLevelTournament(std::uint32_t size) {
    kind = kSameLevel;
    levels = {{size, BASIC}, {size, HIDDEN}, {size, FIXED}, {size, ZEN}};
}

std::string SameLevelTournament::name() const { return "TOURNAMENT/MV" + std::to_string(levels[0].first) + "/"; }

SameDifficultyTournament::SameDifficultyTournament(GameType type) {
    kind = kSameDifficulty;
    levels = {{3, type}, {5, type}, {7, type}};
}

std::string SameDifficultyTournament::name() const { return "TOURNAMENT/" + gameTypeName(levels[0].second) + "/"; }

} // namespace morvik
