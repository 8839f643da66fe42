#include "core/store_notices.h"

#include "core/saved_game.h"

namespace morvik {

namespace {

const char* what(StoreWrite kind) {
    switch (kind) {
    case StoreWrite::Settings: return "The settings";
    case StoreWrite::Statistics: return "The statistics";
    case StoreWrite::SavedGame: return "The game in progress";
    }
    return "The settings";
}

std::string storeName(const std::string& file) { return file.empty() ? "the configuration file" : "'" + file + "'"; }

} // namespace

std::string tooLargeSavedGameNotice(std::size_t bytes, const std::string& file) {
    return "The last game in " + storeName(file) + " has " + std::to_string(bytes) + " bytes, more than any saved game (at most " +
           std::to_string(kSavedGameLimit) + "), and was not read; a new game starts";
}

std::optional<std::string> StoreWriteNotices::failed(StoreWrite kind, const std::string& file) {
    if (told.count(kind)) return std::nullopt;
    return failedAsked(kind, file);
}

std::string StoreWriteNotices::failedAsked(StoreWrite kind, const std::string& file) {
    told.insert(kind);
    return std::string(what(kind)) + " could not be saved to " + storeName(file) +
           ".\nCheck that its folder exists and can be written; until then changes are lost at exit.";
}

} // namespace morvik
