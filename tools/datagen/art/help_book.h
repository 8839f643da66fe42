#pragma once

#include <filesystem>

namespace art {

// "mrv.htb": the help book (project, contents, index, pages and their pictures), built in the
// work folder and packed into the file.
void writeHelpBook(const std::filesystem::path& work, const std::filesystem::path& file);

} // namespace art
