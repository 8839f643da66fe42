#include "hud/record_lines.h"

#include <cstdio>

#include "core/daily_game.h"
#include "core/game_state.h"
#include "core/game_title.h"
#include "core/game_type.h"

namespace morvik {

std::string durationText(std::uint32_t seconds) {
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%u:%02u", seconds / 60, seconds % 60);
    return text;
}

std::string recordNews(const RecordsBroken& broken) {
    // The first win of a size and type sets every record: no record was beaten.
    if (broken.first) return "FIRST WIN: RECORDS SET";
    if (!broken.any()) return {};
    std::string news = "NEW RECORD:";
    const char* separator = " ";
    for (const auto& [fell, name] : {std::pair{broken.bestTime, "TIME"}, {broken.fewestMoves, "MOVES"}, {broken.bestScore, "SCORE"}}) {
        if (!fell) continue;
        news += separator;
        news += name;
        separator = ", ";
    }
    return news;
}

std::array<RecordLine, 3> recordLines(const Records& records) {
    auto line = [](const std::optional<Record>& record, auto text) {
        return record ? RecordLine{text(record->value), dateText(record->date)} : RecordLine{"-", "-"};
    };
    auto count = [](std::int64_t value) { return std::to_string(value); };
    return {line(records.bestTime, [](std::int64_t v) { return durationText(std::uint32_t(v)); }),
            line(records.fewestMoves, count), line(records.bestScore, count)};
}

LevelLine levelLine(const LevelResult& level) {
    const std::string size = std::to_string(level.size);
    return {size + " X " + size + " " + gameTypeName(level.type), durationText(level.seconds),
            std::to_string(level.moves), std::to_string(level.score)};
}

std::optional<SizeAndType> sizeAndTypeNamed(const std::string& gameName) {
    for (std::uint32_t size : kBoardSizes)
        for (std::int32_t type : {BASIC, FIXED, HIDDEN, ZEN})
            if (gameName == "MV" + std::to_string(size) + "/" + gameTypeName(type) + "/") return SizeAndType{size, type};
    return std::nullopt;
}

std::optional<SizeAndType> shownSizeAndType(const GameState& game) {
    const std::string shown = game.shownStatisticsGame();
    if (const auto named = sizeAndTypeNamed(shown)) return named;
    if (shown == game.gameName() && Matrix::isBoardSize(game.boardSize) && isGameType(game.gameType))
        return SizeAndType{game.boardSize, game.gameType};
    return std::nullopt;
}

} // namespace morvik
