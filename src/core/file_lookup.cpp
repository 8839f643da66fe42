#include "core/file_lookup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace morvik {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

std::string resolvePath(const std::string& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return path;

    const fs::path wanted(path);
    fs::path found = wanted.root_path();
    for (const fs::path& part : wanted.relative_path()) {
        const std::string name = part.string();
        if (name.empty() || name == "." || name == "..") {
            found /= part;
            continue;
        }
        const fs::path direct = found.empty() ? fs::path(name) : found / name;
        if (fs::exists(direct, ec)) {
            found = direct;
            continue;
        }
        const std::string key = lowerCase(name);
        bool matched = false;
        const fs::path folder = found.empty() ? fs::path(".") : found;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (lowerCase(it->path().filename().string()) == key) {
                found = found.empty() ? it->path().filename() : found / it->path().filename();
                matched = true;
                break;
            }
        }
        if (!matched) return path;
    }
    return found.string();
}

std::vector<std::string> cellPictureFiles(const std::string& sizeFolder) {
    std::vector<std::string> files;
    for (int k = 1;; ++k) {
        std::string path = resolvePath(sizeFolder + std::to_string(k) + ".png");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) return files;
        files.push_back(std::move(path));
    }
}

} // namespace morvik
