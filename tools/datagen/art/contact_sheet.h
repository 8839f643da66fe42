#pragma once

#include <filesystem>

namespace art {

// Every picture saved in this run on one PNG, as the player sees it, with its name.
void writeContactSheet(const std::filesystem::path& file);

} // namespace art
