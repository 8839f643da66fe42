#pragma once

#include <string>
#include <vector>

namespace morvik {

// The data sets were written for a case-insensitive file system ("Bonus.png" in one place,
// "bonus.png" in another). Returns the existing path whose components match the given one
// without regard to case (an exact match wins), or the path unchanged when none exists.
std::string resolvePath(const std::string& path);

// Lower-case form of an ASCII file name, for comparisons.
std::string lowerCase(std::string text);

// The cell pictures of a board size's folder, "1.png", "2.png", … up to the first number that
// has no file, resolved as resolvePath resolves them.
std::vector<std::string> cellPictureFiles(const std::string& sizeFolder);

} // namespace morvik
