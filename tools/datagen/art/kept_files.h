#pragma once

#include <filesystem>

namespace art {

// Files the start-up check expects that the game itself does not read: the typeface file,
// the matrix-menu layout and the peak envelope of the aborted-hint sound.
void writeKeptFiles(const std::filesystem::path& tree);
// Run after the sounds exist: the envelope is taken from "Hint Aborted.wav".
void writeSoundPeaks(const std::filesystem::path& wav, const std::filesystem::path& peaks);

} // namespace art
