#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/game_type.h"

namespace morvik {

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

    std::uint32_t currentLevel = 0;
    std::vector<std::pair<std::uint32_t, GameType>> levels;
    std::int32_t kind = 0;
    std::int32_t basicTotal = 0, movesTotal = 0, timeTotal = 0;
};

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
