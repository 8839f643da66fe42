#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// openal-soft's wave-file device: selecting it, and reading back what it played.
namespace morvik::test {

// Points openal-soft at the wave writer (call before the first OpenAL use of the process).
inline void selectWaveDevice(const std::filesystem::path& conf, const std::filesystem::path& output) {
    std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << output.string() << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
}

// The float samples the device wrote (its output is float32 WAVE_FORMAT_EXTENSIBLE); empty
// when the file is missing or not a WAVE file.
inline std::vector<float> readDeviceOutput(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<float> samples;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return samples;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size;
        std::memcpy(&size, &bytes[at + 4], 4);
        const std::size_t body = at + 8, available = bytes.size() - body;
        if (std::memcmp(&bytes[at], "data", 4) == 0) {
            const std::size_t count = std::min<std::size_t>(size, available) / 4;
            samples.resize(count);
            std::memcpy(samples.data(), &bytes[body], count * 4);
            break;
        }
        at = body + size + (size & 1u);
    }
    return samples;
}

// Samples louder than the threshold: a played sound leaves many, silence none.
inline std::size_t loudSamples(const std::vector<float>& samples, float threshold = 0.02f) {
    return static_cast<std::size_t>(
        std::count_if(samples.begin(), samples.end(), [&](float s) { return std::fabs(s) > threshold; }));
}

} // namespace morvik::test
