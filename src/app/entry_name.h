#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvik {

// Whether a name taken from a data archive can be written as one file or folder name in the
// data folder: not empty, not "." or "..", no backslash (a separator elsewhere) and no NUL.
bool isSafeEntryName(std::string_view name);

// The parts of an archive entry's path between its "/" separators, empty parts included.
std::vector<std::string> entryPathParts(std::string_view path);

// The part of a text after its last occurrence of any of the given characters.
std::string_view afterLast(std::string_view text, std::string_view separators);

} // namespace morvik
