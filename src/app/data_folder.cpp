/*
 * Lists the folders that may hold the data and picks the first containing the archive, working
 * from values fixed at build time.
 */
#include "app/data_folder.h"

#include <filesystem>
#include <system_error>

#include "program_info.h"

namespace morvik {

DataLayout installedLayout() { return {MORVIK_DATA_FOLDER, MORVIK_DATA_FOLDER_FROM_PROGRAM}; }

std::string builtWebAddress() { return MORVIK_WEB_ADDRESS; }

std::vector<std::string> dataFolderCandidates(const std::string& programFolder, const DataLayout& layout) {
    std::vector<std::string> folders;
    if (!layout.configuredFolder.empty()) folders.push_back(layout.configuredFolder);
    // With the program in "/opt/m/bin", "../share/games/morvik" becomes
    // "/opt/m/share/games/morvik"; normalising removes the ".." textually.
    if (!layout.folderFromProgram.empty())
        folders.push_back((std::filesystem::path(programFolder) / layout.folderFromProgram).lexically_normal().string());
    folders.push_back(programFolder);
    return folders;
}

std::string findDataFolder(const std::string& programFolder, const std::string& archiveName, const DataLayout& layout) {
    for (const std::string& folder : dataFolderCandidates(programFolder, layout)) {
        // With an error code, a folder that cannot be examined counts as lacking the archive
        // instead of throwing.
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::path(folder) / archiveName, ec)) return folder;
    }
    return programFolder;
}

} // namespace morvik
