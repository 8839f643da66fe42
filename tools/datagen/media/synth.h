#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Small additive synthesiser for the data set's sounds and music. Every voice is a sum of
// decaying sine partials or filtered noise, rendered into float buffers at kSampleRate.
// Nothing here reads a clock or a global random source, so the output is the same on
// every run.
namespace datagen::synth {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
double noteFrequency(double midiNote);

// One sine component of a struck tone: frequency ratio to the fundamental, relative
// amplitude and the time in seconds for it to fall by 1/e.
struct Partial {
    double ratio;
    double amplitude;
    double decaySeconds;
};

// Timbres of the palette.
std::span<const Partial> malletPartials();
std::span<const Partial> bellPartials();
std::span<const Partial> woodPartials();

// Where a voice is written: a buffer, and whether notes that run past its end continue
// at its start (music that loops) or are cut (effects).
struct Target {
    Samples& samples;
    bool wrap = false;
};

// Adds a struck tone starting at startSeconds. The attack is a raised-cosine ramp of
// attackSeconds so no tone starts with a click.
void addStruckTone(Target target, double startSeconds, double frequency, double gain,
                   std::span<const Partial> partials, double attackSeconds = 0.004);

// Adds a sustained tone with a few harmonics, a raised-cosine attack and release, lasting
// holdSeconds between them (the release starts after attack + hold).
void addSustainedTone(Target target, double startSeconds, double frequency, double gain,
                      double attackSeconds, double holdSeconds, double releaseSeconds,
                      int harmonics, double harmonicRolloff);

// Adds a short burst of band-passed noise whose centre glides from fromHz to toHz.
void addNoiseBurst(Target target, double startSeconds, double gain, double fromHz, double toHz,
                   double attackSeconds, double decaySeconds, std::uint32_t seed);

// Adds a sine whose pitch falls exponentially from fromHz to toHz over glideSeconds: a soft
// "pop".
void addPitchDrop(Target target, double startSeconds, double gain, double fromHz, double toHz,
                  double glideSeconds, double decaySeconds);

// Fades the last fadeSeconds of the buffer to silence, so a cut tail ends without a click.
void fadeOut(Samples& samples, double fadeSeconds);

// Scales the buffer(s) so that their largest absolute sample is peakDb below full scale.
void normalisePeak(std::span<Samples*> channels, double peakDb);

// Rounds to 16-bit integers, interleaving the channels.
std::vector<std::int16_t> toPcm16(std::span<const Samples* const> channels);

// Deterministic pseudo-random numbers (xorshift32).
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t next();
    // Uniform in [-1, 1).
    double bipolar();
    // Uniform in [0, 1).
    double unit();

private:
    std::uint32_t state_;
};

} // namespace datagen::synth
