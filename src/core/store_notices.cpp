#include "core/store_notices.h"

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

} // namespace

std::optional<std::string> StoreWriteNotices::failed(StoreWrite kind, const std::string& file) {
    if (told.count(kind)) return std::nullopt;
    return failedAsked(kind, file);
}

std::string StoreWriteNotices::failedAsked(StoreWrite kind, const std::string& file) {
    told.insert(kind);
    const std::string where = file.empty() ? "the configuration file" : "'" + file + "'";
    return std::string(what(kind)) + " could not be saved to " + where +
           ".\nCheck that its folder exists and can be written; until then changes are lost at exit.";
}

} // namespace morvik
