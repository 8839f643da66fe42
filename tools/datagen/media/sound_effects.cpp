// The short effects of the data set. One palette: soft mallet and bell tones on the
// D major pentatonic scale (D E F# A B), exponential decays, soft attacks.
#include "media/media.h"
#include "media/synth.h"
#include "media/wav_writer.h"

#include <array>
#include <functional>
#include <string>

namespace datagen {
namespace {

using namespace synth;

// MIDI numbers of the scale notes used below.
constexpr double D5 = 74, E5 = 76, Fs5 = 78, A5 = 81, B5 = 83, D6 = 86, A6 = 93;

// Full effects sit at -6 dBFS; the hover ticks are meant to be barely noticed.
constexpr double kPeakDb = -6.0;
constexpr double kFaintPeakDb = -15.0;

struct Effect {
    const char* file;
    double seconds;
    double peakDb;
    std::function<void(Target)> render;
};

void softTick(Target t, double centreHz, std::uint32_t seed) {
    addNoiseBurst(t, 0.0, 1.0, centreHz, centreHz * 0.8, 0.0015, 0.012, seed);
    addStruckTone(t, 0.0, centreHz * 0.5, 0.25, woodPartials(), 0.002);
}

void softPop(Target t, double hz) {
    addPitchDrop(t, 0.0, 1.0, hz * 1.5, hz, 0.03, 0.045);
    addStruckTone(t, 0.0, hz, 0.3, malletPartials(), 0.003);
}

void bell(Target t, double start, double note, double gain = 1.0) {
    addStruckTone(t, start, noteFrequency(note), gain, bellPartials(), 0.005);
}

void mallet(Target t, double start, double note, double gain = 1.0) {
    addStruckTone(t, start, noteFrequency(note), gain, malletPartials(), 0.005);
}

const std::array<Effect, 16>& effects() {
    static const std::array<Effect, 16> table{{
        // Press on the board: a soft tick.
        {"4-2.wav", 0.12, kPeakDb, [](Target t) { softTick(t, 2600, 11); }},
        // A move: a short woody slide that settles on a knock.
        {"4-3.wav", 0.30, kPeakDb,
         [](Target t) {
             addNoiseBurst(t, 0.0, 0.8, 700, 1900, 0.05, 0.05, 23);
             addStruckTone(t, 0.11, noteFrequency(A5) / 2, 0.8, woodPartials(), 0.002);
         }},
        // A completed line: two rising bell notes.
        {"4-4.wav", 1.4, kPeakDb, [](Target t) { bell(t, 0.0, A5); bell(t, 0.13, D6); }},
        // The win: a five-note rising arpeggio, the last note ringing on.
        {"4-5.wav", 2.4, kPeakDb,
         [](Target t) {
             const double notes[] = {D5, Fs5, A5, B5, D6};
             for (int i = 0; i < 5; ++i) {
                 const double start = 0.12 * i;
                 mallet(t, start, notes[i], 0.8);
                 bell(t, start, notes[i], i == 4 ? 0.9 : 0.45);
             }
             bell(t, 0.48, D5, 0.35);
         }},
        // Game-type button: hover tick and click pop.
        {"5-2.wav", 0.08, kFaintPeakDb, [](Target t) { softTick(t, 3300, 31); }},
        {"5-3.wav", 0.25, kPeakDb, [](Target t) { softPop(t, noteFrequency(A5)); }},
        // Menu button: the same, a fifth lower.
        {"6-1.wav", 0.08, kFaintPeakDb, [](Target t) { softTick(t, 2200, 37); }},
        {"6-2.wav", 0.25, kPeakDb, [](Target t) { softPop(t, noteFrequency(D5)); }},
        // Hint started: one clear bell.
        {"7-1.wav", 1.3, kPeakDb, [](Target t) { bell(t, 0.0, B5); }},
        // Hint done: two ascending bells.
        {"7-2.wav", 1.4, kPeakDb, [](Target t) { bell(t, 0.0, E5); bell(t, 0.16, B5); }},
        // Hint aborted: a falling minor third.
        {"7-3.wav", 1.0, kPeakDb, [](Target t) { mallet(t, 0.0, A5); mallet(t, 0.17, Fs5); }},
        // Key click of the start screen: a dry typewriter tick.
        {"2-0.wav", 0.07, kPeakDb,
         [](Target t) {
             addNoiseBurst(t, 0.0, 1.0, 4200, 3000, 0.0008, 0.005, 41);
             addStruckTone(t, 0.0, 190, 0.35, woodPartials(), 0.001);
         }},
        // Spare sounds of the set, kept in the same palette.
        {"8.wav", 1.5, kPeakDb,
         [](Target t) { bell(t, 0.0, D5, 0.7); bell(t, 0.07, Fs5, 0.6); bell(t, 0.14, A5, 0.6); }},
        {"Hint Aborted.wav", 1.0, kPeakDb, [](Target t) { bell(t, 0.0, D6); bell(t, 0.2, B5); }},
        {"Hint blink.wav", 0.5, kFaintPeakDb + 3,
         [](Target t) {
             addStruckTone(t, 0.0, noteFrequency(A6), 1.0, malletPartials(), 0.004);
         }},
        {"Hint-Ok.wav", 1.4, kPeakDb, [](Target t) { bell(t, 0.0, D5); bell(t, 0.16, A5); }},
    }};
    return table;
}

} // namespace

bool writeSoundEffects(const std::filesystem::path& dir) {
    for (const Effect& effect : effects()) {
        Samples samples(static_cast<std::size_t>(effect.seconds * kSampleRate), 0.0f);
        effect.render(Target{samples, false});
        fadeOut(samples, 0.02);
        Samples* channels[] = {&samples};
        normalisePeak(channels, effect.peakDb);
        const Samples* const mono[] = {&samples};
        if (!writeWav16(dir / effect.file, toPcm16(mono), 1, kSampleRate)) return false;
    }
    return true;
}

} // namespace datagen
