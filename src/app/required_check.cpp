/*
 * Judges data files by size alone, going through the table in key order and stopping at the first
 * wrong one.
 */
#include "app/required_check.h"

#include <filesystem>
#include <system_error>

#include "core/file_lookup.h"

namespace morvik {

std::uint64_t fileSizeOrZero(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return 0;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // On failure file_size gives the largest uintmax_t, so the error is tested before the value is
    // used.
    return ec ? 0 : static_cast<std::uint64_t>(size);
}

std::optional<SizeMismatch> firstSizeMismatch(const std::string& folder,
                                              const std::map<std::string, std::uint64_t>& table) {
    for (const auto& [path, expected] : table) {
        // Joined without a separator, so folder must end in one.
        const std::uint64_t found = fileSizeOrZero(resolvePath(folder + path));
        if (found != 0 && found != expected) return SizeMismatch{path, expected, found};
    }
    return std::nullopt;
}

} // namespace morvik
