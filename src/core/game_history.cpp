#include "core/game_history.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/stored_words.h"

namespace morvik {

namespace {

// Far beyond any player's count of games, and small enough that one more never overflows.
constexpr std::int64_t kLargestNumber = 999'999'999'999;

struct Entry {
    std::int64_t number;
    PlayedGame game;
};

std::string slotKey(const std::string& player, std::size_t slot) {
    return player + "/History/" + std::to_string(slot);
}

std::optional<Entry> readSlot(const SettingsStore& store, const std::string& player, std::size_t slot) {
    std::string text;
    if (!store.readString(slotKey(player, slot), text)) return std::nullopt;
    const std::size_t space = text.find(' ');
    if (space == std::string::npos) return std::nullopt;
    const auto number = wholeNumber(std::string_view(text).substr(0, space), 0, kLargestNumber);
    if (!number || static_cast<std::size_t>(*number) % kHistoryLength != slot) return std::nullopt;
    auto game = parsePlayedGame(std::string_view(text).substr(space + 1));
    if (!game) return std::nullopt;
    return Entry{*number, std::move(*game)};
}

std::vector<Entry> readEntries(const SettingsStore& store, const std::string& player) {
    std::vector<Entry> entries;
    for (std::size_t slot = 0; slot < kHistoryLength; ++slot)
        if (auto entry = readSlot(store, player, slot)) entries.push_back(std::move(*entry));
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.number < b.number; });
    // The ring the game writes never holds two games this far apart: an entry older than the
    // newest by the ring's length (a hand edit) would sit in the slot the next game takes out of
    // turn, before older ones.
    if (!entries.empty()) {
        const std::int64_t newest = entries.back().number;
        std::erase_if(entries, [&](const Entry& e) { return e.number + std::int64_t{kHistoryLength} <= newest; });
    }
    return entries;
}

} // namespace

std::vector<PlayedGame> readHistory(const SettingsStore& store, const std::string& player) {
    std::vector<PlayedGame> games;
    for (Entry& entry : readEntries(store, player)) games.push_back(std::move(entry.game));
    return games;
}

void appendHistory(SettingsStore& store, const std::string& player, const PlayedGame& game) {
    std::vector<Entry> entries = readEntries(store, player);
    std::int64_t number = entries.empty() ? 0 : entries.back().number + 1;
    if (number > kLargestNumber) {
        // Only a hand-edited file counts this far: the ring is numbered afresh from 0, in its
        // order, and the slots it no longer uses are emptied (an empty entry is none).
        for (std::size_t slot = 0; slot < kHistoryLength; ++slot)
            store.writeString(slotKey(player, slot),
                              slot < entries.size() ? std::to_string(slot) + ' ' + playedGameText(entries[slot].game)
                                                    : std::string());
        number = static_cast<std::int64_t>(entries.size());
    }
    const std::size_t slot = static_cast<std::size_t>(number) % kHistoryLength;
    store.writeString(slotKey(player, slot), std::to_string(number) + ' ' + playedGameText(game));
}

std::vector<PlayedGame> recentGames(const std::vector<PlayedGame>& history, std::uint32_t size, std::int32_t type,
                                    std::size_t count) {
    std::vector<PlayedGame> recent;
    for (auto it = history.rbegin(); it != history.rend() && recent.size() < count; ++it)
        if (it->size == size && it->type == type) recent.push_back(*it);
    std::reverse(recent.begin(), recent.end());
    return recent;
}

std::vector<PlayedGame> lastTournamentLevels(const std::vector<PlayedGame>& history) {
    std::vector<PlayedGame> levels;
    for (auto it = history.rbegin(); it != history.rend() && it->tournamentLevel; ++it) {
        if (!levels.empty() && *it->tournamentLevel + 1 != *levels.back().tournamentLevel) break;
        levels.push_back(*it);
        if (*it->tournamentLevel == 0) break;
    }
    // A run that does not reach the first level is not a whole tournament.
    if (levels.empty() || *levels.back().tournamentLevel != 0) return {};
    std::reverse(levels.begin(), levels.end());
    return levels;
}

} // namespace morvik
