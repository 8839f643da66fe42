#include "core/game_title.h"

#include <algorithm>
#include <array>

#include "core/game_type.h"

namespace morvik {

namespace {

constexpr std::array<int, 5> kSizes{3, 5, 7, 11, 13};
constexpr std::array<std::int32_t, 4> kTypes{BASIC, FIXED, HIDDEN, ZEN};

std::string sizeTitle(const std::string& digits) { return digits + " X " + digits; }

// "MV13" -> "13"; empty when the part is not a board size.
std::string sizeDigits(const std::string& part) {
    if (part.size() < 3 || part.compare(0, 2, "MV") != 0) return {};
    const std::string digits = part.substr(2);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
    return digits;
}

bool isTypeName(const std::string& part) {
    return std::any_of(kTypes.begin(), kTypes.end(), [&](std::int32_t t) { return gameTypeName(t) == part; });
}

bool played(const SettingsStore* store, const std::string& prefix) {
    return store->has(prefix + "TotalWins") || store->has(prefix + "TotalLoses");
}

} // namespace

std::string gameTitle(const std::string& gameName) {
    // The parts between the slashes: "MV3", "BASIC" or "TOURNAMENT", "MV3".
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash; (slash = gameName.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(gameName.substr(start, slash - start));
    if (start != gameName.size() || parts.size() != 2) return gameName;
    if (parts[0] == "TOURNAMENT") {
        if (const std::string digits = sizeDigits(parts[1]); !digits.empty()) return "TOURNEY " + sizeTitle(digits);
        if (isTypeName(parts[1])) return "TOURNEY " + parts[1];
        return gameName;
    }
    const std::string digits = sizeDigits(parts[0]);
    if (digits.empty() || !isTypeName(parts[1])) return gameName;
    return sizeTitle(digits) + " " + parts[1];
}

std::string statisticsTitle(const std::string& playerName, const std::string& gameName) {
    const std::string game = gameTitle(gameName);
    return playerName.empty() ? game : playerName + ": " + game;
}

std::vector<std::string> playedGames(const SettingsStore* store, const std::string& playerName,
                                     const std::string& currentGame) {
    std::vector<std::string> names{currentGame};
    if (!store) return names;
    std::vector<std::string> candidates;
    for (int size : kSizes)
        for (std::int32_t type : kTypes) candidates.push_back("MV" + std::to_string(size) + "/" + gameTypeName(type) + "/");
    for (int size : kSizes) candidates.push_back("TOURNAMENT/MV" + std::to_string(size) + "/");
    for (std::int32_t type : kTypes) candidates.push_back("TOURNAMENT/" + gameTypeName(type) + "/");
    for (const std::string& name : candidates)
        if (name != currentGame && played(store, playerName + "/" + name)) names.push_back(name);
    return names;
}

std::string nextPlayedGame(const SettingsStore* store, const std::string& playerName,
                           const std::string& currentGame, const std::string& shown) {
    const std::vector<std::string> names = playedGames(store, playerName, currentGame);
    const auto at = std::find(names.begin(), names.end(), shown);
    if (at == names.end() || at + 1 == names.end()) return names.front();
    return *(at + 1);
}

} // namespace morvik
