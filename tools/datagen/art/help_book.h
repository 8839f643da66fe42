#pragma once

#include <filesystem>
#include <string>

namespace art {

// "mrv.htb": the help book (project, contents, index, pages and their pictures), built in the
// work folder and packed into the file.
// Text with the characters that HTML gives a meaning replaced by their entities.
std::string htmlEscaped(const std::string& text);

void writeHelpBook(const std::filesystem::path& work, const std::filesystem::path& file);

} // namespace art
