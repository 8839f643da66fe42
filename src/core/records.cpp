#include "core/records.h"

#include <limits>

#include "core/game_type.h"
#include "core/stored_words.h"

namespace morvik {

namespace {

constexpr const char* kTimeKey = "RecordTime";
constexpr const char* kMovesKey = "RecordMoves";
constexpr const char* kScoreKey = "RecordScore";
// Long enough for any value and date the game writes.
constexpr std::size_t kRecordTextLimit = 40;

std::optional<Record> readRecord(const SettingsStore& store, const std::string& key, std::int64_t low,
                                 std::int64_t high) {
    std::string text;
    if (!store.readString(key, text) || text.size() > kRecordTextLimit) return std::nullopt;
    const auto words = storedWords(text);
    if (words.size() != 2) return std::nullopt;
    const auto value = wholeNumber(words[0], low, high);
    const auto date = parseDate(words[1]);
    if (!value || !date) return std::nullopt;
    return Record{*value, *date};
}

void writeRecord(SettingsStore& store, const std::string& key, const Record& record) {
    store.writeString(key, std::to_string(record.value) + ' ' + dateText(record.date));
}

// Replaces the record when `better` says the value beats it; true when it did.
template <typename Better>
bool offer(std::optional<Record>& record, std::int64_t value, const CalendarDate& date, Better better) {
    if (record && !better(value, record->value)) return false;
    record = Record{value, date};
    return true;
}

} // namespace

RecordsBroken addToRecords(Records& records, const PlayedGame& game) {
    RecordsBroken broken;
    if (!game.won) return broken;
    broken.first = !records.bestTime && !records.fewestMoves && !records.bestScore;
    const auto fewer = [](std::int64_t a, std::int64_t b) { return a < b; };
    broken.bestTime = offer(records.bestTime, game.seconds, game.date, fewer);
    broken.fewestMoves = offer(records.fewestMoves, game.moves, game.date, fewer);
    broken.bestScore = offer(records.bestScore, game.score, game.date, [](std::int64_t a, std::int64_t b) { return a > b; });
    return broken;
}

std::string recordsPrefix(const std::string& player, std::uint32_t size, std::int32_t type) {
    return player + "/MV" + std::to_string(size) + "/" + gameTypeName(type) + "/";
}

std::string dailyRecordsPrefix(const std::string& player, std::uint32_t size) {
    return player + "/MV" + std::to_string(size) + "/TODAY/";
}

Records readRecords(const SettingsStore& store, const std::string& prefix) {
    constexpr std::int64_t kU32 = std::numeric_limits<std::uint32_t>::max();
    Records records;
    records.bestTime = readRecord(store, prefix + kTimeKey, 0, kU32);
    records.fewestMoves = readRecord(store, prefix + kMovesKey, 0, kU32);
    records.bestScore = readRecord(store, prefix + kScoreKey, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max());
    return records;
}

RecordsBroken updateRecords(SettingsStore& store, const std::string& prefix, const PlayedGame& game) {
    Records records = readRecords(store, prefix);
    const RecordsBroken broken = addToRecords(records, game);
    if (broken.bestTime) writeRecord(store, prefix + kTimeKey, *records.bestTime);
    if (broken.fewestMoves) writeRecord(store, prefix + kMovesKey, *records.fewestMoves);
    if (broken.bestScore) writeRecord(store, prefix + kScoreKey, *records.bestScore);
    return broken;
}

} // namespace morvik
