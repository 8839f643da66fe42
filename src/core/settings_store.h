#pragma once

#include <string>

namespace morvik {

// The persistent key/value store of settings, statistics and the saved game.
// Keys are paths ("Player/MV3/BASIC/TotalWins"); a leading "/" names the same value.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual bool has(const std::string& key) const = 0;
    virtual long readLong(const std::string& key, long fallback) const = 0;
    virtual bool readBool(const std::string& key, bool fallback) const = 0;
    // False when the key does not exist; text is then left as it was.
    virtual bool readString(const std::string& key, std::string& text) const = 0;
    virtual void writeLong(const std::string& key, long value) = 0;
    virtual void writeBool(const std::string& key, bool value) = 0;
    virtual void writeString(const std::string& key, const std::string& value) = 0;
    // Puts every write so far on disk, so a killed process loses nothing; false when the
    // store could not be written.
    virtual bool flush() = 0;
    // Where the store lives, as a player would look for it (a file name); empty when unknown.
    virtual std::string location() const { return {}; }
};

// What a write to the store was for: a failed write is told to the player once per kind.
enum class StoreWrite { Settings, Statistics, SavedGame };

} // namespace morvik
