#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class wxFileConfig;

namespace morvik {

// The configuration file is a few kilobytes (settings, statistics and one saved game per
// player); a file far beyond that is no configuration of this game and is not read into memory.
inline constexpr std::size_t kSettingsFileLimit = 4u << 20;

// What one configuration file held, read with the toolkit's parser.
struct SettingsText {
    bool exists = false;    // a regular file was there
    bool tooLarge = false;  // larger than kSettingsFileLimit: not read
    std::string bytes;      // its text as read
    int problems = 0;       // lines that could not be read (dropped)
    int toolkitAssertions = 0;  // of those problems, the ones the toolkit asserted on
    std::unique_ptr<wxFileConfig> config;  // what could be read; empty, never null
    SettingsText();
    ~SettingsText();
    SettingsText(SettingsText&&) noexcept;
    SettingsText& operator=(SettingsText&&) noexcept;
    // Read whole and clean: nothing to recover from elsewhere.
    bool sound() const { return exists && !tooLarge && problems == 0 && !bytes.empty(); }
};

// Parses configuration text. Lines the toolkit would trip over (an entry without a name, a name
// with a path separator in it, a NUL byte) are dropped before it sees them and counted with the
// lines it reports itself; a toolkit assertion during the parse is counted too, never raised.
SettingsText parseSettingsText(const std::string& bytes);

// Reads a configuration file; a file that is missing, not a regular file or too large reads as
// empty (with exists and tooLarge telling which).
SettingsText readSettingsFile(const std::string& file);

// Every entry of a configuration with its full path ("/ANNA/MV3/BASIC/TotalWins") and its text
// as stored (no environment variables put in).
std::vector<std::pair<std::string, std::string>> settingsEntries(wxFileConfig& config);

// The configuration as the text of its file.
std::string settingsFileText(wxFileConfig& config);

} // namespace morvik
