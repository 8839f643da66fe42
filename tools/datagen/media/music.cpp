// The background piece: a warm pad under a slow mallet arpeggio at 70 beats per minute in
// D major pentatonic. It is rendered into a circular buffer: every note, pad release and
// echo that runs past the end continues at the start, so the last sample flows into the
// first and the loop has no seam.
#include "media/media.h"
#include "media/synth.h"
#include "media/vorbis_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace datagen {
namespace {

using namespace synth;

// 70 bpm at 44100 Hz gives a whole number of samples per beat (37800).
constexpr int kBeatSamples = kSampleRate * 60 / 70;
constexpr double kBeat = static_cast<double>(kBeatSamples) / kSampleRate;
constexpr int kBarsPerChord = 2;
constexpr double kChordSeconds = kBarsPerChord * 4 * kBeat;
// Quality 0.1 keeps the file small; the soft material hides the artefacts well.
constexpr float kVorbisQuality = 0.1f;

// Pad voicings, lowest note first; only notes of the scale (D E F# A B).
constexpr int kChordCount = 8;
constexpr std::array<std::array<int, 4>, kChordCount> kChords{{
    {50, 57, 64, 66}, // D add9
    {47, 54, 57, 62}, // B minor 7
    {52, 57, 59, 62}, // E sus4 with 7
    {45, 52, 59, 64}, // A sus2
    {50, 57, 62, 66}, // D
    {54, 57, 64, 71}, // F# minor 11
    {52, 59, 62, 66}, // E with seventh and ninth, no third
    {45, 52, 57, 64}, // A, open fifths, leading back to D
}};

void addPad(Samples& left, Samples& right) {
    for (int c = 0; c < kChordCount; ++c) {
        // Each chord swells in a little before its bar and dies away into the next one.
        const double start = c * kChordSeconds - 1.0;
        for (int note : kChords[c]) {
            const double hz = noteFrequency(note);
            // Two voices, slightly detuned, one per side: a slow beating that keeps it alive.
            const double cents = 0.0045;
            addSustainedTone({left, true}, start, hz * (1.0 - cents), 0.11, 2.2, kChordSeconds - 1.7, 2.6, 6, 1.8);
            addSustainedTone({right, true}, start, hz * (1.0 + cents), 0.11, 2.2, kChordSeconds - 1.7, 2.6, 6, 1.8);
        }
        // A soft bass note on the root at each of the chord's bars.
        for (int bar = 0; bar < kBarsPerChord; ++bar) {
            const double at = c * kChordSeconds + bar * 4 * kBeat;
            const double root = noteFrequency(kChords[c][0] - 12);
            addSustainedTone({left, true}, at, root, 0.12, 0.08, 2.0, 1.2, 3, 2.0);
            addSustainedTone({right, true}, at, root, 0.12, 0.08, 2.0, 1.2, 3, 2.0);
        }
    }
}

// Notes of the chord's pitch classes in the mallet's register.
std::vector<int> arpeggioNotes(const std::array<int, 4>& chord) {
    std::vector<int> notes;
    for (int n = 62; n <= 86; ++n)
        if (std::any_of(chord.begin(), chord.end(), [n](int c) { return (n - c) % 12 == 0; }))
            notes.push_back(n);
    return notes;
}

void addArpeggio(Samples& mallets) {
    // Eighth-note slots of one chord (two bars); 0 = rest. Mostly quarter notes, a few
    // eighths to keep it moving.
    constexpr std::array<int, 16> kRhythm{1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0, 0};
    constexpr std::array<int, 11> kContour{0, 1, 2, 3, 4, 3, 2, 4, 5, 4, 2};
    Random random(1970);
    for (int c = 0; c < kChordCount; ++c) {
        const std::vector<int> notes = arpeggioNotes(kChords[c]);
        std::size_t step = static_cast<std::size_t>(c % 3);
        for (int slot = 0; slot < 16; ++slot) {
            if (!kRhythm[slot]) continue;
            const int note = notes[std::min<std::size_t>(kContour[step % kContour.size()], notes.size() - 1)];
            ++step;
            const double at = c * kChordSeconds + slot * kBeat / 2;
            const double accent = slot % 8 == 0 ? 1.0 : 0.75;
            const double gain = 0.32 * accent * (0.9 + 0.1 * random.unit());
            addStruckTone({mallets, true}, at, noteFrequency(note), gain, malletPartials(), 0.006);
        }
        // A quiet bell marks every other chord change.
        if (c % 2 == 0)
            addStruckTone({mallets, true}, c * kChordSeconds, noteFrequency(notes.back()), 0.1, bellPartials(), 0.01);
    }
}

// Ping-pong echo of the mallets, computed around the circular buffer twice so the echoes
// of the last notes land at the start too.
void addEcho(const Samples& dry, Samples& left, Samples& right) {
    const std::size_t n = dry.size();
    const std::size_t delay = static_cast<std::size_t>(kBeatSamples) * 3 / 4;
    Samples echoLeft(n, 0.0f), echoRight(n, 0.0f);
    for (std::size_t lap = 0; lap < 2; ++lap)
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t from = (i + n - delay) % n;
            echoLeft[i] = 0.35f * dry[from] + 0.45f * echoRight[from];
            echoRight[i] = 0.8f * echoLeft[from];
        }
    for (std::size_t i = 0; i < n; ++i) {
        left[i] += dry[i] + echoLeft[i];
        right[i] += dry[i] + echoRight[i];
    }
}

} // namespace

bool writeMusic(const std::filesystem::path& file) {
    const auto frames = static_cast<std::size_t>(kChordCount) * kBarsPerChord * 4 * kBeatSamples;
    Samples left(frames, 0.0f), right(frames, 0.0f), mallets(frames, 0.0f);
    addPad(left, right);
    addArpeggio(mallets);
    addEcho(mallets, left, right);
    Samples* both[] = {&left, &right};
    normalisePeak(both, -6.0);
    const std::vector<float>* const channels[] = {&left, &right};
    return writeOggVorbis(file, channels, kSampleRate, kVorbisQuality);
}

} // namespace datagen
