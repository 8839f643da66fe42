#pragma once

#include <filesystem>

namespace art {

// The suffix of a picture drawn at twice the pixels (or more, in the same proportions),
// before its extension: "MV3/1@2x.png" beside "MV3/1.png". The game shows it on a desktop at
// scale 2 in the same place and size.
inline constexpr const char* kDoubleSizeSuffix = "@2x";

// Copies every PNG below `twice` (a tree drawn at picture scale 2) into `tree` at the same
// relative place, named with the suffix. Nothing else of `twice` is kept: layouts, colours and
// sounds do not depend on the scale.
void addDoubleSizePictures(const std::filesystem::path& twice, const std::filesystem::path& tree);

} // namespace art
