#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace datagen {

// Encodes float channels (all of one length, samples in [-1, 1]) as Ogg Vorbis with
// variable bit rate at the given quality (-0.1 ... 1.0). The stream serial number is fixed,
// so the same samples always give the same bytes. Returns false (with a line on stderr)
// when the encoder refuses the parameters or the file cannot be written.
bool writeOggVorbis(const std::filesystem::path& file, std::span<const std::vector<float>* const> channels,
                    int sampleRate, float quality);

} // namespace datagen
