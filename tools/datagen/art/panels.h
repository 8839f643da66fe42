#pragma once

#include <filesystem>

namespace art {

// The common pictures of the main window's panels and buttons and of the board's overlays.
void writePanelPictures(const std::filesystem::path& tree);

} // namespace art
