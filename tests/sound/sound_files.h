#pragma once

#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "wave_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

// Files for the sound tests, in a private folder of the test process.
namespace morvik::test {

// The test program's own scratch folder, made on first use and removed at its exit.
inline const std::filesystem::path& folder() {
    static const TempDir dir{"morvik-sound"};
    return dir.path();
}

// A sine of the given length as 16-bit PCM, every channel the same.
inline std::vector<std::uint8_t> sineWave(double seconds, int channels = 1, double amplitude = 0.5,
                                          std::uint32_t rate = 22050) {
    std::vector<std::uint8_t> data;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double value = amplitude * std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c)
            putLe(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767))), 2);
    }
    return data;
}

} // namespace morvik::test
