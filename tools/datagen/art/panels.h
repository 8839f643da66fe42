#pragma once

#include <cairo.h>

#include <filesystem>

namespace art {

// The common pictures of the main window's panels and buttons and of the board's overlays.
void writePanelPictures(const std::filesystem::path& tree);

// The white card of a panel picture of w x h pixels.
void panelCard(cairo_t* cr, int w, int h);

} // namespace art
