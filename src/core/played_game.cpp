#include "core/played_game.h"

#include <algorithm>
#include <limits>

#include "core/stored_words.h"

namespace morvik {

namespace {

// A tournament has a few levels; a larger number is no level the game plays.
constexpr std::int64_t kLargestLevel = 99;
constexpr std::int64_t kLargestU32 = std::numeric_limits<std::uint32_t>::max();

std::string optionalText(const std::optional<std::uint32_t>& value) { return value ? std::to_string(*value) : "-"; }

// "-" is none; anything else must be a number in range. False when it is neither.
bool readOptional(std::string_view word, std::int64_t high, std::optional<std::uint32_t>& value) {
    if (word == "-") return true;
    const auto number = wholeNumber(word, 0, high);
    if (number) value = static_cast<std::uint32_t>(*number);
    return number.has_value();
}

} // namespace

std::optional<GameDesc> PlayedGame::desc() const {
    if (!seed) return std::nullopt;
    return GameDesc{size, type, *seed, tournamentLevel};
}

std::string playedGameText(const PlayedGame& g) {
    return std::to_string(g.size) + ' ' + gameTypeName(g.type) + ' ' + optionalText(g.seed) + ' ' +
           optionalText(g.tournamentLevel) + ' ' + (g.won ? "won" : "lost") + ' ' + std::to_string(g.seconds) + ' ' +
           std::to_string(g.moves) + ' ' + std::to_string(g.score) + ' ' + dateText(g.date);
}

std::optional<PlayedGame> parsePlayedGame(std::string_view text) {
    if (text.size() > kPlayedGameTextLimit) return std::nullopt;
    const std::vector<std::string_view> w = storedWords(text);
    if (w.size() != 9) return std::nullopt;
    PlayedGame g;
    const auto size = wholeNumber(w[0], 1, 99);
    if (!size || std::find(kBoardSizes.begin(), kBoardSizes.end(), *size) == kBoardSizes.end()) return std::nullopt;
    g.size = static_cast<std::uint32_t>(*size);
    const auto type = gameTypeNamed(w[1]);
    if (!type) return std::nullopt;
    g.type = *type;
    if (!readOptional(w[2], kLargestU32, g.seed) || !readOptional(w[3], kLargestLevel, g.tournamentLevel))
        return std::nullopt;
    if (w[4] != "won" && w[4] != "lost") return std::nullopt;
    g.won = w[4] == "won";
    const auto seconds = wholeNumber(w[5], 0, kLargestU32);
    const auto moves = wholeNumber(w[6], 0, kLargestU32);
    const auto score = wholeNumber(w[7], std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    const auto date = parseDate(w[8]);
    if (!seconds || !moves || !score || !date) return std::nullopt;
    g.seconds = static_cast<std::uint32_t>(*seconds);
    g.moves = static_cast<std::uint32_t>(*moves);
    g.score = static_cast<std::int32_t>(*score);
    g.date = *date;
    return g;
}

} // namespace morvik
