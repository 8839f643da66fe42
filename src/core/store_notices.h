#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>

#include "core/settings_store.h"

namespace morvik {

// What the player is told when the last game in the store cannot be read.
inline constexpr const char* kUnreadableSavedGameNotice = "The last game could not be read; a new game starts";
// And when the player's own save (Save game) cannot be read: Load then leaves the game in play.
inline constexpr const char* kUnreadableOwnSaveNotice = "The saved game could not be read; the game in play goes on";

// What the player is told when the last game in the store is far larger than any saved game
// (it is not read), naming the store's file.
std::string tooLargeSavedGameNotice(std::size_t bytes, const std::string& file);

// The messages about writes to the store that failed: a store that cannot be written fails at
// every switch and every move, and the player is told once per kind of write in a run, not at
// every one of them.
class StoreWriteNotices {
public:
    // The message for a failed write of that kind naming the store's file, or nothing when
    // that kind was told already.
    std::optional<std::string> failed(StoreWrite kind, const std::string& file);
    // The message for a failed write the player asked for (the save command): told every time,
    // and the automatic writes of that kind then have nothing new to tell.
    std::string failedAsked(StoreWrite kind, const std::string& file);

private:
    std::set<StoreWrite> told;
};

} // namespace morvik
