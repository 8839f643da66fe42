#pragma once

#include <filesystem>

namespace art {

// Everything of one board size's folder ("MV3", "MV5", ...): colours, cell pictures, tile,
// marks, background and layout.
void writeSizeFolder(const std::filesystem::path& tree, int boardSize);

} // namespace art
