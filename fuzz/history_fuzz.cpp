// The history and the records: the entries a hand-edited or damaged settings file holds for
// them. Each line of the input is one entry's value: the first kHistoryLength lines the ring's
// slots, the next three the records. Nothing read may crash; what is read is bounded, written
// back in the game's own form, and a game added after it is the newest with no other lost.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "core/game_history.h"
#include "core/records.h"

namespace {

// The store as the readers see it: named values (the file's parsing is fuzzed on its own).
class MemoryStore final : public morvik::SettingsStore {
public:
    bool has(const std::string& key) const override { return values.count(key) != 0; }
    long readLong(const std::string&, long fallback) const override { return fallback; }
    bool readBool(const std::string&, bool fallback) const override { return fallback; }
    bool readString(const std::string& key, std::string& text) const override {
        const auto it = values.find(key);
        if (it == values.end()) return false;
        text = it->second;
        return true;
    }
    void writeLong(const std::string&, long) override {}
    void writeBool(const std::string&, bool) override {}
    void writeString(const std::string& key, const std::string& value) override { values[key] = value; }
    bool flush() override { return true; }

    std::map<std::string, std::string> values;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace morvik;
    const std::string input(reinterpret_cast<const char*>(data), size);
    MemoryStore store;
    const std::string prefix = recordsPrefix("P", 3, BASIC);
    const char* recordKeys[] = {"RecordTime", "RecordMoves", "RecordScore"};
    std::size_t line = 0, start = 0;
    for (; start <= input.size() && line < kHistoryLength + 3; ++line) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        const std::string value = input.substr(start, end - start);
        if (line < kHistoryLength) store.writeString("P/History/" + std::to_string(line), value);
        else store.writeString(prefix + recordKeys[line - kHistoryLength], value);
        start = end + 1;
    }

    const std::vector<PlayedGame> history = readHistory(store, "P");
    if (history.size() > kHistoryLength) __builtin_trap();
    for (const PlayedGame& game : history)
        if (parsePlayedGame(playedGameText(game)) != game) __builtin_trap();
    // A line that reads is in the game's own form, word for word.
    for (std::size_t slot = 0; slot < kHistoryLength; ++slot) {
        const std::string& value = store.values["P/History/" + std::to_string(slot)];
        const std::size_t space = value.find(' ');
        if (space == std::string::npos) continue;
        if (const auto game = parsePlayedGame(std::string_view(value).substr(space + 1)))
            if (playedGameText(*game) != value.substr(space + 1)) __builtin_trap();
    }

    PlayedGame added;
    added.seed = 7;
    added.won = true;
    added.moves = 12;
    appendHistory(store, "P", added);
    const std::vector<PlayedGame> after = readHistory(store, "P");
    if (after.empty() || !(after.back() == added)) __builtin_trap();
    // The older games that stay are the ones before, in their order: at most one is dropped, the
    // oldest, when the new game's slot held it.
    const std::size_t kept = after.size() - 1;
    if (kept > history.size() || kept + 1 < history.size()) __builtin_trap();
    for (std::size_t i = 0; i < kept; ++i)
        if (!(after[i] == history[history.size() - kept + i])) __builtin_trap();

    Records records = readRecords(store, prefix);
    const Records before = records;
    const RecordsBroken broken = updateRecords(store, prefix, added);
    addToRecords(records, added);
    if (!(readRecords(store, prefix) == records)) __builtin_trap();
    if (broken.first != (before == Records{})) __builtin_trap();
    return 0;
}
