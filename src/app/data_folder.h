#pragma once

#include <string>
#include <vector>

namespace morvik {

// Where an installation keeps the game's data (the archive, the help book and the About
// picture), as fixed when the build was configured: an absolute folder under the install
// prefix, and the same folder relative to the folder of the installed program.
struct DataLayout {
    std::string configuredFolder;      // e.g. "/usr/share/games/morvik"
    std::string folderFromProgram;     // e.g. "../share/games/morvik"
};

// The layout this build installs.
DataLayout installedLayout();

// The folders that may hold the data, in the order they are tried: the configured folder,
// the same folder relative to the program (an installed tree moved to another prefix), and
// the program's own folder (the build tree, where everything lies together).
std::vector<std::string> dataFolderCandidates(const std::string& programFolder,
                                              const DataLayout& layout = installedLayout());

// The first candidate that holds the file archiveName; the program's own folder when none
// does (the start-up then reports the missing archive as before).
std::string findDataFolder(const std::string& programFolder, const std::string& archiveName,
                           const DataLayout& layout = installedLayout());

// The game's web address as the build names it; empty when the game's page is the file
// kGamePageFile installed in the data folder.
std::string builtWebAddress();
inline constexpr const char* kGamePageFile = "morvik.html";

} // namespace morvik
