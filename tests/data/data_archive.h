#pragma once

// The built data archive and help book, read once per test run into memory.

#include <wx/image.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace datatest {

// Every file of a zip by its entry name (folders left out).
using ZipFiles = std::map<std::string, std::string>;
ZipFiles readZip(const std::filesystem::path& file);

const ZipFiles& archive(); // default.cst
const ZipFiles& helpBook(); // mrv.htb

// The archive entry whose name equals path without regard to case, or nullptr.
const std::string* findNoCase(const ZipFiles& files, const std::string& path);

// A picture of the archive through wxImage (PNG handler); an invalid image when it does not load.
wxImage loadPicture(const std::string& bytes);

std::string lower(std::string s);

constexpr int kBoardSizes[] = {3, 5, 7, 11, 13};

// The colour file of a board size read with the file's rules: its colours, value 0 (the free
// cell) first, and whether it opens with a comment line.
struct ColourFile {
    std::vector<std::array<int, 3>> colours;
    bool commented = false;
};
ColourFile colourFile(int boardSize);

} // namespace datatest
