#include "tools/solve/autoplay.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <map>

#include "core/game_type.h"
#include "core/matrix.h"
#include "tools/solve/hint_player.h"

namespace morvik::solve {

namespace {

// The whole text must be a number: "12x", "+5" and an empty string are refused, as is a value that
// overflows T or, for an unsigned T, has a minus sign. The output is written on success alone, so
// a refused value leaves the earlier one in place.
template <typename T>
bool parseNumber(const std::string& text, T& out, T low) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low) return false;
    out = value;
    return true;
}

std::string lowerName(std::int32_t type) {
    std::string name = gameTypeName(type);
    // Going through unsigned char matters because std::tolower is undefined for negative char
    // values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

} // namespace

bool parseAutoplayOptions(const std::vector<std::string>& args, AutoplayOptions& options, std::string& error) {
    static const std::map<std::string, std::int32_t> typeNames = {
        {"basic", BASIC}, {"fixed", FIXED}, {"hidden", HIDDEN}, {"zen", ZEN}};
    bool haveSize = false, haveType = false, haveGames = false, haveSeed = false;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& key = args[i];
        if (key == "--verbose" || key == "--ask-every-move") {
            (key == "--verbose" ? options.verbose : options.askEveryMove) = true;
            --i;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "missing value after " + key;
            return false;
        }
        const std::string& value = args[i + 1];
        if (key == "--size") {
            options.sizes.clear();
            std::uint32_t size = 0;
            if (value == "all")
                options.sizes = {3, 5, 7, 11, 13};
            else if (parseNumber(value, size, 0u) && Matrix::isBoardSize(size))
                options.sizes = {size};
            else {
                error = "--size must be 3, 5, 7, 11, 13 or all";
                return false;
            }
            haveSize = true;
        } else if (key == "--type") {
            options.types.clear();
            if (value == "all")
                options.types = {BASIC, FIXED, HIDDEN, ZEN};
            else if (typeNames.count(value))
                options.types = {typeNames.at(value)};
            else {
                error = "--type must be basic, fixed, hidden, zen or all";
                return false;
            }
            haveType = true;
        } else if (key == "--games") {
            if (!parseNumber(value, options.games, 1u)) {
                error = "--games must be a positive number";
                return false;
            }
            haveGames = true;
        } else if (key == "--seed") {
            if (!parseNumber(value, options.seed, std::int64_t{0})) {
                error = "--seed must be a number of seconds, 0 or more";
                return false;
            }
            haveSeed = true;
        } else if (key == "--max-moves") {
            if (!parseNumber(value, options.maxMoves, 1u)) {
                error = "--max-moves must be a positive number";
                return false;
            }
        } else {
            error = "unknown option " + key;
            return false;
        }
    }
    if (!haveSize || !haveType || !haveGames || !haveSeed) {
        error = "--size, --type, --games and --seed are required";
        return false;
    }
    return true;
}

bool runAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& log) {
    HintPlayer player;
    std::uint64_t solvedAll = 0, gamesAll = 0;
    for (const std::uint32_t size : options.sizes)
        for (const std::int32_t type : options.types) {
            std::uint32_t solved = 0, stuck = 0, capped = 0, movesMax = 0;
            std::uint64_t movesSum = 0;
            std::int64_t planNanos = 0;
            std::uint64_t plans = 0, asks = 0;
            for (std::uint32_t g = 0; g < options.games; ++g) {
                player.newGame(size, type, options.seed + g);
                const HintPlayer::Result r = player.play(options.maxMoves, options.askEveryMove);
                if (options.verbose && r.outcome != HintPlayer::Outcome::Solved)
                    log << "size " << size << " type " << lowerName(type) << " seed " << options.seed + g << ": "
                        << outcomeName(r.outcome) << " after " << r.moves << " moves; move " << r.stuckMove.kind << ' '
                        << r.stuckMove.fromRow << ' ' << r.stuckMove.fromCol << ' ' << r.stuckMove.toRow << ' '
                        << r.stuckMove.toCol << " on\n" << r.stuckGame;
                switch (r.outcome) {
                case HintPlayer::Outcome::Solved: ++solved; break;
                case HintPlayer::Outcome::Stuck: ++stuck; break;
                case HintPlayer::Outcome::Capped: ++capped; break;
                }
                movesSum += r.moves;
                movesMax = std::max(movesMax, r.moves);
                planNanos += r.planNanos;
                plans += static_cast<std::uint64_t>(r.plans);
                asks += static_cast<std::uint64_t>(r.asks);
            }
            solvedAll += solved;
            gamesAll += options.games;
            out << "size=" << size << " type=" << lowerName(type) << " games=" << options.games
                << " solved=" << solved << " stuck=" << stuck << " capped=" << capped << std::fixed
                << std::setprecision(1) << " moves_mean=" << double(movesSum) / options.games
                << " moves_max=" << movesMax << std::setprecision(2)
                << " plan_us_mean=" << (plans ? double(planNanos) / 1000.0 / double(plans) : 0.0)
                << " plans=" << plans << " asks=" << asks << "\n";
        }
    out << "solved: " << solvedAll << "/" << gamesAll << "\n";
    return solvedAll == gamesAll;
}

} // namespace morvik::solve
