#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace art {

// The 123 files every data set must hold, as the start-up check names them.
const std::vector<std::string>& requiredPaths();

// The size of each required file in the tree, found without regard to case; throws when one
// is missing, so a data set with a hole in it never ships.
std::map<std::string, std::uint64_t> measureRequiredFiles(const std::filesystem::path& tree);

// The C++ source of morvik::requiredFiles() holding those sizes.
void writeRequiredFilesSource(const std::map<std::string, std::uint64_t>& sizes, const std::filesystem::path& file);

} // namespace art
