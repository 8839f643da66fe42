#include "support/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace morvik::test {
namespace {

// Gives the owner every permission on each folder below `folder`, so all of it can be removed.
void openUp(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    for (std::filesystem::directory_iterator it(folder, ignored), end; !ignored && it != end; it.increment(ignored))
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) openUp(it->path());
}

} // namespace

TempDir::TempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder under " + pattern);
    dir = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    if (std::filesystem::remove_all(dir, ec) != static_cast<std::uintmax_t>(-1) && !ec) return;
    openUp(dir);
    std::filesystem::remove_all(dir, ec);
}

} // namespace morvik::test
