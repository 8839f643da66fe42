#pragma once

#include <filesystem>
#include <string>

namespace art {

// The program's icon: the solved 3 x 3 board (the four colour lines through the free cell)
// on a rounded ink tile. Written into an icon theme tree under `theme` (the hicolor layout):
// <size>x<size>/apps/<name>.png for every size desktops ask for, and scalable/apps/<name>.svg.
// Not part of the data set: it goes to the desktop, not into the archive.
void writeIcons(const std::filesystem::path& theme, const std::string& name);

} // namespace art
