#include "core/tournament.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/matrix.h"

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

void Tournament::recordLevel(const LevelResult& result) {
    startLevel();
    // The list holds a run from its first level: a run whose earlier levels are not known (one
    // restored from a saved game that did not keep them) adds nothing, so that each result
    // stays at its level's place.
    if (results.size() == currentLevel) results.push_back(result);
}

void Tournament::startLevel() {
    if (results.size() > currentLevel) results.resize(currentLevel);
}

void writeLevelResults(std::ostream& out, const std::vector<LevelResult>& results) {
    out << "levels " << results.size();
    for (const LevelResult& r : results)
        out << ' ' << r.size << ' ' << r.type << ' ' << r.seconds << ' ' << r.moves << ' ' << r.score;
}

namespace {

// One whole number of the range, written as the game writes it: digits, a '-' before a
// negative one, nothing else.
bool readNumber(std::istream& in, long long low, long long high, long long& value) {
    std::string word;
    if (!(in >> word) || word.empty() || word.size() > 11) return false;
    const std::size_t first = word[0] == '-' ? 1 : 0;
    if (first == word.size() || !std::all_of(word.begin() + long(first), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = std::stoll(word);
    return value >= low && value <= high;
}

} // namespace

bool readLevelResults(std::istream& in, std::vector<LevelResult>& results) {
    constexpr long long u32 = std::numeric_limits<std::uint32_t>::max();
    constexpr long long i32lo = std::numeric_limits<std::int32_t>::min(), i32hi = std::numeric_limits<std::int32_t>::max();
    long long count = 0;
    if (!readNumber(in, 0, kMaxTournamentLevels, count)) return false;
    std::vector<LevelResult> read;
    for (long long i = 0; i < count; ++i) {
        long long size = 0, type = 0, seconds = 0, moves = 0, score = 0;
        if (!readNumber(in, 0, 13, size) || !Matrix::isBoardSize(long(size)) || !readNumber(in, 0, ZEN, type) ||
            !isGameType(long(type)) || !readNumber(in, 0, u32, seconds) || !readNumber(in, 0, u32, moves) ||
            !readNumber(in, i32lo, i32hi, score))
            return false;
        read.push_back({std::uint32_t(size), std::int32_t(type), std::uint32_t(seconds), std::uint32_t(moves),
                        std::int32_t(score)});
    }
    results = std::move(read);
    return true;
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
