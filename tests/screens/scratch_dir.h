/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents when the object goes out of scope.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A private folder for one test, removed afterwards.
namespace morvik::test {

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvik-screens-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place. On failure the path stays empty and
        // the destructor removes nothing.
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return dir / name; }
    const std::filesystem::path& path() const { return dir; }

private:
    std::filesystem::path dir;
};

} // namespace morvik::test
