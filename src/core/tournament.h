#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/game_type.h"

namespace morvik {

// What one won level of a tournament gave: the tournament's last card lists every level.
struct LevelResult {
    std::uint32_t size = 3;
    std::int32_t type = BASIC;
    std::uint32_t seconds = 0, moves = 0;
    // The level's own score (basic points and both bonuses), not the running total.
    std::int32_t score = 0;
    bool operator==(const LevelResult&) const = default;
};

// A fixed series of games whose scores add up; only the completed series is entered into
// the statistics, under the tournament's own name.
class Tournament {
public:
    // Thrown by advance() past the last level; the win processing catches it at once.
    struct TourEnded {};

    static constexpr std::int32_t kSameLevel = 'l';
    static constexpr std::int32_t kSameDifficulty = 'd';

    virtual ~Tournament() = default;
    virtual std::string name() const = 0;

    void advance();
    std::uint32_t currentSize() const { return levels[currentLevel].first; }
    GameType currentType() const { return levels[currentLevel].second; }
    bool onLastLevel() const { return currentLevel + 1 >= levels.size(); }
    // The saved-game form: kind letter, level, basic, moves and time totals, each followed by a space.
    void write(std::ostream& out) const;
    // A level is won: its result follows those of the levels before it. Whatever a run left
    // beyond them (the previous run's levels, kept for its last card) is dropped first; when
    // the levels before it are not known, nothing is kept.
    void recordLevel(const LevelResult& result);
    // A level starts: only the results of the levels before it belong to this run.
    void startLevel();

    std::uint32_t currentLevel = 0;
    std::vector<std::pair<std::uint32_t, GameType>> levels;
    std::int32_t kind = 0;
    std::int32_t basicTotal = 0, movesTotal = 0, timeTotal = 0;
    // The levels won in this run, first level first. After the last level they stay, with
    // the run's level back at the first, until the next level starts: the last card lists them.
    std::vector<LevelResult> results;
};

// The saved-game form of the levels won: "levels <count>" and per level "<size> <type> <seconds>
// <moves> <score>", the type by its stored number.
void writeLevelResults(std::ostream& out, const std::vector<LevelResult>& results);
// Reads what writeLevelResults wrote after its word "levels"; false for anything else (a count
// over kMaxTournamentLevels, a size the game lacks, a type without a name, a number out of range).
bool readLevelResults(std::istream& in, std::vector<LevelResult>& results);
inline constexpr std::size_t kMaxTournamentLevels = 4;

// Every game type on one board size: BASIC, HIDDEN, FIXED, ZEN.
class SameLevelTournament final : public Tournament {
public:
    explicit SameLevelTournament(std::uint32_t size);
    std::string name() const override;
};

// One game type on the sizes 3, 5 and 7.
class SameDifficultyTournament final : public Tournament {
public:
    explicit SameDifficultyTournament(GameType type);
    std::string name() const override;
};

} // namespace morvik
