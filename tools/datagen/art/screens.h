#pragma once

#include <filesystem>

namespace art {

// The start and exit screens' pictures and layouts, the logo pictures and the About picture.
void writeScreens(const std::filesystem::path& tree);
void writeAboutPicture(const std::filesystem::path& file);

} // namespace art
