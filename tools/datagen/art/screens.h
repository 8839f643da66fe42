#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace art {

// The start and exit screens' pictures and layouts, the logo pictures and the About picture.
void writeScreens(const std::filesystem::path& tree);
void writeAboutPicture(const std::filesystem::path& file);

// The credits, line by line (true: a heading; an empty line: a gap), shared by the scrolling
// credits picture and the game's page.
const std::vector<std::pair<const char*, bool>>& creditLines();

} // namespace art
