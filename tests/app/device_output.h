#pragma once

#include "support/recorded_wave.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// The samples the device wrote, interleaved (its output is stereo); empty when the file is
// missing, not a WAVE file, or the device was closed before it wrote anything.
inline std::vector<float> readDeviceOutput(const std::filesystem::path& file) { return readRecordedWave(file).samples; }

// Samples louder than the threshold: a played sound leaves many, silence none.
inline std::size_t loudSamples(const std::vector<float>& samples, float threshold = 0.02f) {
    return static_cast<std::size_t>(
        std::count_if(samples.begin(), samples.end(), [&](float s) { return std::fabs(s) > threshold; }));
}

// A stretch of what a listener hears: one tone (hz, its pitch) or silence (hz 0).
struct Stretch {
    double hz;
    double seconds;
};

// What the device played, as stretches of tone and silence in order, from the left channel
// of its stereo output at `rate`. Pitch is told by zero crossings in windows of 50 ms;
// windows that fit neither neighbour (where one tone turns into the next) are left out.
inline std::vector<Stretch> heardStretches(const std::vector<float>& stereo, int rate = 44100) {
    const std::size_t window = static_cast<std::size_t>(rate) / 20;
    const double windowSeconds = static_cast<double>(window) / rate;
    const auto alike = [](double a, double b) { return a == b || (a > 0 && b > 0 && std::fabs(a - b) <= 0.12 * b); };
    std::vector<Stretch> windows;
    for (std::size_t start = 0; 2 * (start + window) <= stereo.size(); start += window) {
        float peak = 0.0f;
        int crossings = 0;
        for (std::size_t i = start; i < start + window; ++i) {
            const float s = stereo[2 * i];
            peak = std::max(peak, std::fabs(s));
            if (i > start && (s < 0.0f) != (stereo[2 * (i - 1)] < 0.0f)) ++crossings;
        }
        windows.push_back({peak < 0.02f ? 0.0 : crossings / 2.0 / windowSeconds, windowSeconds});
    }
    // Each stretch's pitch is the median of its windows', so a window on its edge does not set it.
    std::vector<Stretch> stretches;
    std::vector<std::vector<double>> pitches;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const bool fitsBefore = i > 0 && alike(windows[i].hz, windows[i - 1].hz);
        const bool fitsAfter = i + 1 < windows.size() && alike(windows[i].hz, windows[i + 1].hz);
        if (!fitsBefore && !fitsAfter) continue;
        if (!stretches.empty() && alike(windows[i].hz, stretches.back().hz)) {
            stretches.back().seconds += windowSeconds;
        } else {
            stretches.push_back(windows[i]);
            pitches.emplace_back();
        }
        pitches.back().push_back(windows[i].hz);
    }
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        std::vector<double>& hz = pitches[i];
        std::nth_element(hz.begin(), hz.begin() + static_cast<std::ptrdiff_t>(hz.size() / 2), hz.end());
        stretches[i].hz = hz[hz.size() / 2];
    }
    // A window holding the end of one tone and the start of the next can pass for a tone
    // between the two: one such window between two tones is no tone of its own.
    std::vector<Stretch> kept;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const bool between = i > 0 && i + 1 < stretches.size() && stretches[i - 1].hz > 0 && stretches[i + 1].hz > 0;
        if (between && stretches[i].hz > 0 && stretches[i].seconds < 1.5 * windowSeconds) continue;
        if (!kept.empty() && alike(stretches[i].hz, kept.back().hz))
            kept.back().seconds += stretches[i].seconds;
        else
            kept.push_back(stretches[i]);
    }
    return kept;
}

// The longest run of samples (left channel) near silence between the first and the last
// loud one: a few samples where a tone crosses zero, hundreds where the sound broke off.
inline std::size_t longestBreak(const std::vector<float>& stereo) {
    const std::size_t frames = stereo.size() / 2;
    std::size_t first = frames, last = 0;
    for (std::size_t i = 0; i < frames; ++i)
        if (std::fabs(stereo[2 * i]) > 0.05f) first = std::min(first, i), last = i;
    std::size_t longest = 0, run = 0;
    for (std::size_t i = first; i <= last && i < frames; ++i) {
        run = std::fabs(stereo[2 * i]) < 0.005f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace morvik::test
