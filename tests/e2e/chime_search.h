#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Finds one sound inside a recording of everything the game played: a matched filter over the
// recording, then the sound's share of the recording where it fits best. Other sounds that
// overlap it are unrelated to it and leave its share near 1.
namespace morvik::test {

struct Wave {
    int channels = 0;
    int rate = 0;
    std::vector<float> samples;  // the first channel only, as -1 … 1
};

// A RIFF WAVE file of 16-bit integer or 32-bit float samples (plain or extensible format).
inline Wave readWave(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    Wave wave;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0)
        return wave;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size;
        std::memcpy(&size, &bytes[at + 4], 4);
        const std::size_t body = at + 8, available = bytes.size() - body;
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && available >= 16) {
            std::uint16_t channels, width;
            std::uint32_t rate;
            std::memcpy(&channels, &bytes[body + 2], 2);
            std::memcpy(&rate, &bytes[body + 4], 4);
            std::memcpy(&width, &bytes[body + 14], 2);
            wave.channels = channels;
            wave.rate = static_cast<int>(rate);
            bits = width;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0 && wave.channels > 0 && (bits == 16 || bits == 32)) {
            const std::size_t frameBytes = std::size_t(wave.channels) * std::size_t(bits / 8);
            const std::size_t frames = std::min<std::size_t>(size, available) / frameBytes;
            wave.samples.resize(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                const std::uint8_t* p = &bytes[body + i * frameBytes];
                if (bits == 16) {
                    std::int16_t v;
                    std::memcpy(&v, p, 2);
                    wave.samples[i] = float(v) / 32768.0f;
                } else {
                    std::memcpy(&wave.samples[i], p, 4);
                }
            }
            break;
        }
        at = body + size + (size & 1u);
    }
    return wave;
}

struct Match {
    std::size_t offset = 0;
    double share = 0;        // least-squares gain of the sound in the recording at the offset
    double correlation = 0;  // normalised correlation there, 1 when nothing else plays
};

// Where the sound fits the recording best. The search runs on the loudest 4096 samples of the
// sound, over the recording in steps of 4 samples first and then sample by sample around the
// best place, which keeps a minute of recording within a second or two of work.
inline Match findSound(const std::vector<float>& recording, const std::vector<float>& sound) {
    Match best;
    constexpr std::size_t probeLength = 4096;
    if (sound.size() < probeLength || recording.size() < sound.size()) return best;
    std::size_t probeStart = 0;
    double loudest = -1;
    for (std::size_t s = 0; s + probeLength <= sound.size(); s += probeLength / 4) {
        double energy = 0;
        for (std::size_t i = 0; i < probeLength; ++i) energy += double(sound[s + i]) * sound[s + i];
        if (energy > loudest) loudest = energy, probeStart = s;
    }
    const float* probe = &sound[probeStart];
    auto probeScore = [&](std::size_t offset) {  // normalised correlation of the probe at offset
        const float* r = &recording[offset + probeStart];
        float dot = 0, power = 0;
        for (std::size_t i = 0; i < probeLength; ++i) dot += r[i] * probe[i], power += r[i] * r[i];
        return power > 0 ? dot / std::sqrt(double(power) * loudest) : 0.0;
    };
    const std::size_t last = recording.size() - sound.size();
    std::size_t coarse = 0;
    double coarseScore = -2;
    for (std::size_t offset = 0; offset <= last; offset += 4)
        if (const double s = probeScore(offset); s > coarseScore) coarseScore = s, coarse = offset;
    std::size_t offset = coarse;
    double score = coarseScore;
    for (std::size_t o = coarse >= 4 ? coarse - 4 : 0; o <= std::min(last, coarse + 4); ++o)
        if (const double s = probeScore(o); s > score) score = s, offset = o;

    double dot = 0, soundPower = 0, recordingPower = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        dot += double(recording[offset + i]) * sound[i];
        soundPower += double(sound[i]) * sound[i];
        recordingPower += double(recording[offset + i]) * recording[offset + i];
    }
    best.offset = offset;
    best.share = soundPower > 0 ? dot / soundPower : 0;
    best.correlation = soundPower > 0 && recordingPower > 0 ? dot / std::sqrt(soundPower * recordingPower) : 0;
    return best;
}

} // namespace morvik::test
