#pragma once

#include "support/recorded_wave.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <vector>

// Finds one sound inside a recording of everything the game played: a matched filter over the
// recording, then the sound's share of the recording where it fits best. Other sounds that
// overlap it are unrelated to it and leave its share near 1.
namespace morvik::test {

// A sound's first channel and its rate.
struct Wave {
    int rate = 0;
    std::vector<float> samples;  // as -1 … 1
};

inline Wave firstChannelOf(const std::filesystem::path& file) {
    const RecordedWave wave = readRecordedWave(file);
    return {wave.rate, wave.channel(0)};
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
