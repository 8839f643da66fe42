#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace morvik {

// A required file whose size differs from the size the data set was made with.
struct SizeMismatch {
    std::string path;
    std::uint64_t expected = 0;
    std::uint64_t found = 0;
};

// The size of a file in bytes; 0 when it is missing or is not a regular file.
std::uint64_t fileSizeOrZero(const std::string& path);

// Compares every file of the table (path relative to folder, matched without regard to case)
// with its expected size. A missing or empty file is accepted: the loaders cope with it. The
// first file of another size is returned.
std::optional<SizeMismatch> firstSizeMismatch(const std::string& folder,
                                              const std::map<std::string, std::uint64_t>& table);

} // namespace morvik
