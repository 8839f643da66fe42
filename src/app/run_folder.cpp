/*
 * Ties each temporary folder to its run through the process id in its name. makeRunFolder writes
 * the id; at a later start removeAbandonedRunFolders reads it back through ownerOf and deletes the
 * folder if that process is gone. The name is the only record, so writer and parser must keep the
 * same format.
 */
#include "app/run_folder.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace morvik {

namespace {

constexpr std::string_view kPrefix = "morvik-";
constexpr std::size_t kRandomPart = 6;  // mkdtemp's XXXXXX

// The process named by a run folder's name; nothing when the name is not one of a run folder.
std::optional<pid_t> ownerOf(std::string_view name) {
    if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    name.remove_prefix(kPrefix.size());
    const std::size_t dash = name.find('-');
    // In "morvik-412-aB3xYz" the rest is "412-aB3xYz": dash is 3, and 10 - 3 - 1 = 6 characters
    // follow it.
    if (dash == std::string_view::npos || dash == 0 || name.size() - dash - 1 != kRandomPart) return std::nullopt;
    long pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    // Parsing must end exactly at the dash, which refuses "41x"; kill would take 0 or a negative
    // number as a process group.
    if (error != std::errc() || end != name.data() + dash || pid <= 0) return std::nullopt;
    return static_cast<pid_t>(pid);
}

// Signal 0 only probes. EPERM means the process exists but may not be signalled.
bool processExists(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

} // namespace

std::string makeRunFolder(const std::string& base, pid_t owner) {
    std::string pattern = base + "/" + std::string(kPrefix) + std::to_string(owner) + "-XXXXXX";
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

void removeAbandonedRunFolders(const std::string& base) {
    std::vector<std::filesystem::path> abandoned;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<pid_t> owner = ownerOf(it->path().filename().string());
        if (!owner || processExists(*owner)) continue;
        // Never through a symbolic link, never another user's folder.
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) continue;
        abandoned.push_back(it->path());
    }
    // Deleted after the scan, so the directory does not change under the iterator.
    for (const std::filesystem::path& folder : abandoned) std::filesystem::remove_all(folder, ec);
}

} // namespace morvik
