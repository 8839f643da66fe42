#pragma once

#include <filesystem>

namespace art {

// "morvik.html": the game's own page, installed beside the data archive and opened by the exit
// screen's web button when the build names no web address. One self-contained file (no
// pictures, no scripts): the rules and keys of the help, then the credits.
void writeWebPage(const std::filesystem::path& file);

} // namespace art
