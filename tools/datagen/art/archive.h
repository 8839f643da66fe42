#pragma once

#include <filesystem>

namespace art {

// Packs every file under dir into a zip at file: entries sorted by path, folders before
// their contents, one fixed time stamp and one fixed compression level, so the same tree
// always gives the same bytes.
void writeZip(const std::filesystem::path& dir, const std::filesystem::path& file);

} // namespace art
