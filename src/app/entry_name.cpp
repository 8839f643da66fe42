/*
 * Checks and cuts up archive paths purely as text, without touching the disk.
 */
#include "app/entry_name.h"

namespace morvik {

bool isSafeEntryName(std::string_view name) {
    // A "/" passes this test, so split a path with entryPathParts first and check each part.
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::vector<std::string> entryPathParts(std::string_view path) {
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t slash = path.find('/');
        // Without a slash this takes all that remains: "a//b" gives "a", "", "b".
        parts.emplace_back(path.substr(0, slash));
        if (slash == std::string_view::npos) return parts;
        path.remove_prefix(slash + 1);
    }
}

std::string_view afterLast(std::string_view text, std::string_view separators) {
    const std::size_t at = text.find_last_of(separators);
    return at == std::string_view::npos ? text : text.substr(at + 1);
}

} // namespace morvik
