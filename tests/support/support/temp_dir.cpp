/*
 * Makes a uniquely named folder with mkdtemp and deletes it with the object that owns it.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>

namespace morvik::test {

TempDir::TempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder under " + pattern);
    dir = pattern;
}

TempDir::~TempDir() {
    // With an error code a failed removal is ignored, where a throw from a destructor would end
    // the program.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

} // namespace morvik::test
