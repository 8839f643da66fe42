#pragma once

#include <filesystem>
#include <string>

namespace morvik::test {

// A private folder (mode 0700) under the system's temporary folder, removed with the object,
// also when a test has taken away its own permissions on something inside.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "morvik-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return dir; }
    std::string str() const { return dir.string(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return dir / name; }

private:
    std::filesystem::path dir;
};

} // namespace morvik::test
