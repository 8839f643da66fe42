/*
 * Mixes synthesised voices into float buffers and prepares those buffers for output. The voice
 * functions compute one sample at a time and add it to what the buffer already holds, through a
 * shared helper that either wraps or cuts at the end, so voices can overlap freely. Sums may
 * exceed full scale while mixing. Fading and peak scaling therefore come after the last voice, and
 * conversion to 16 bits comes last because it clips.
 */
#include "media/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace datagen::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// A decaying voice is rendered until it has fallen by 80 dB: ln(10^4) time constants.
constexpr double kDecayLengthFactor = 9.21;

// Negative times are valid and give negative positions: -1.0 s becomes -44100.
long toSample(double seconds) { return std::lround(seconds * kSampleRate); }

// Adds value at position, cutting or wrapping at the end of the buffer. Returns false once
// a cut buffer has been passed.
inline bool addAt(const Target& target, long position, double value) {
    const long size = static_cast<long>(target.samples.size());
    if (size == 0) return false;
    if (target.wrap) {
        // The remainder of a negative number is negative in C++, hence the second step: with size
        // 100, position -30 gives -30, then 70.
        position = ((position % size) + size) % size;
    } else if (position >= size) {
        return false;
    }
    // In a cut buffer, samples before the start are dropped but still return true, so a voice that
    // begins early carries on until it reaches the buffer.
    if (position >= 0) target.samples[static_cast<std::size_t>(position)] += static_cast<float>(value);
    return true;
}

// Rises smoothly from 0 to 1 with a flat slope at both ends; fractions outside 0 to 1 are clamped.
inline double raisedCosine(double fraction) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(fraction, 0.0, 1.0));
}

} // namespace

// Twelve semitones double the frequency, so note 81 gives 880 Hz. Fractional notes work too.
double noteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

// The table is static, so the returned span stays valid after the call.
std::span<const Partial> malletPartials() {
    // A tuned bar: strong fundamental, the characteristic fourth harmonic that dies quickly,
    // and a faint high component for the strike.
    static const Partial partials[] = {
        {1.0, 1.0, 0.55}, {4.0, 0.22, 0.09}, {9.9, 0.05, 0.02}, {2.0, 0.08, 0.25}};
    return partials;
}

std::span<const Partial> bellPartials() {
    // Inharmonic ratios of a small bell; the upper partials ring shorter than the hum.
    static const Partial partials[] = {{1.0, 1.0, 0.9},   {2.0, 0.45, 0.6}, {2.76, 0.3, 0.35},
                                       {5.40, 0.12, 0.15}, {8.93, 0.05, 0.07}};
    return partials;
}

std::span<const Partial> woodPartials() {
    // A short, dry block: all partials fade within a few tens of milliseconds.
    static const Partial partials[] = {{1.0, 1.0, 0.045}, {2.57, 0.4, 0.02}, {4.2, 0.15, 0.01}};
    return partials;
}

// Each partial is a complex number turned by a fixed angle and shrunk a little per sample; its
// imaginary part is the decaying sine. This needs no sin or exp call inside the sample loop. The
// decay already runs during the attack.
void addStruckTone(Target target, double startSeconds, double frequency, double gain,
                   std::span<const Partial> partials, double attackSeconds) {
    const long start = toSample(startSeconds);
    const double attack = std::max(1.0, attackSeconds * kSampleRate);
    for (const Partial& partial : partials) {
        const double f = frequency * partial.ratio;
        // Partials from 19845 Hz up are left out, which keeps them below the 22050 Hz limit where
        // they would alias.
        if (f <= 0.0 || f >= 0.45 * kSampleRate) continue;
        const double w = kTwoPi * f / kSampleRate;
        // Multiplied in once per sample, this reaches 1/e after decaySeconds.
        const double damping = std::exp(-1.0 / (partial.decaySeconds * kSampleRate));
        const double rotRe = std::cos(w) * damping;
        const double rotIm = std::sin(w) * damping;
        const long length = static_cast<long>(attack) + toSample(partial.decaySeconds * kDecayLengthFactor);
        double re = 1.0, im = 0.0;
        const double amplitude = gain * partial.amplitude;
        for (long i = 0; i < length; ++i) {
            const double envelope = i < attack ? raisedCosine(i / attack) : 1.0;
            // Ends this partial only; the next one begins again at start.
            if (!addAt(target, start + i, amplitude * envelope * im)) break;
            // The new im still needs the old re, so the result is held back in nextRe.
            const double nextRe = re * rotRe - im * rotIm;
            im = re * rotIm + im * rotRe;
            re = nextRe;
        }
    }
}

// Sums undamped rotors, one per harmonic, under one common envelope. Harmonic k has amplitude gain
// / k^harmonicRolloff: with a rolloff of 2, the third gets a ninth of gain.
void addSustainedTone(Target target, double startSeconds, double frequency, double gain,
                      double attackSeconds, double holdSeconds, double releaseSeconds,
                      int harmonics, double harmonicRolloff) {
    struct Rotor {
        double re, im, rotRe, rotIm, amplitude;
    };
    std::vector<Rotor> rotors;
    for (int k = 1; k <= harmonics; ++k) {
        const double f = frequency * k;
        // Harmonics rise with k, so all later ones would be too high as well.
        if (f >= 0.45 * kSampleRate) break;
        const double w = kTwoPi * f / kSampleRate;
        // Spread the starting phases so the harmonics do not line up into a sharp peak.
        const double phase = 0.7 * k * k;
        rotors.push_back({std::cos(phase), std::sin(phase), std::cos(w), std::sin(w),
                          gain / std::pow(k, harmonicRolloff)});
    }
    const long start = toSample(startSeconds);
    // At least one sample, because the envelope divides by attack and release.
    const long attack = std::max(1L, toSample(attackSeconds));
    const long hold = toSample(holdSeconds);
    const long release = std::max(1L, toSample(releaseSeconds));
    const long length = attack + hold + release;
    for (long i = 0; i < length; ++i) {
        double envelope = 1.0;
        if (i < attack)
            envelope = raisedCosine(static_cast<double>(i) / attack);
        else if (i >= attack + hold)
            envelope = 1.0 - raisedCosine(static_cast<double>(i - attack - hold) / release);
        double value = 0.0;
        for (Rotor& r : rotors) {
            value += r.amplitude * r.im;
            const double nextRe = r.re * r.rotRe - r.im * r.rotIm;
            r.im = r.re * r.rotIm + r.im * r.rotRe;
            r.re = nextRe;
        }
        if (!addAt(target, start + i, envelope * value)) break;
        // Keep the rotors on the unit circle over long notes.
        if ((i & 4095) == 4095) {
            // Rounding errors slowly change a rotor's length and with it the loudness. Correcting
            // every 4096 samples, about 93 ms, is enough and costs little.
            for (Rotor& r : rotors) {
                const double norm = std::hypot(r.re, r.im);
                r.re /= norm;
                r.im /= norm;
            }
        }
    }
}

// Sends white noise through a two-pole band-pass filter whose coefficients are recomputed for
// every sample, so the centre can glide. The same seed gives the same burst.
void addNoiseBurst(Target target, double startSeconds, double gain, double fromHz, double toHz,
                   double attackSeconds, double decaySeconds, std::uint32_t seed) {
    Random random(seed);
    const long start = toSample(startSeconds);
    const double attack = std::max(1.0, attackSeconds * kSampleRate);
    const long length = static_cast<long>(attack) + toSample(decaySeconds * kDecayLengthFactor);
    const double decay = std::exp(-1.0 / (decaySeconds * kSampleRate));
    // The pass band is about centre / q wide: 1040 Hz around 2600 Hz.
    constexpr double q = 2.5;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, level = 1.0;
    for (long i = 0; i < length; ++i) {
        const double fraction = static_cast<double>(i) / static_cast<double>(length);
        // Equal times give equal pitch steps: from 700 to 1900 Hz the halfway point is about 1153
        // Hz. Both frequencies must be above zero.
        const double centre = fromHz * std::pow(toHz / fromHz, fraction);
        const double w0 = kTwoPi * centre / kSampleRate;
        const double alpha = std::sin(w0) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        const double x = random.bipolar();
        // This filter has no x1 term; x1 is kept only to become x2 one sample later.
        const double y = (alpha * x - alpha * x2 + 2.0 * std::cos(w0) * y1 - (1.0 - alpha) * y2) / a0;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        // level stays at 1 through the attack, so the decay starts from the full height.
        double envelope = level;
        if (i < attack) envelope *= raisedCosine(i / attack);
        else level *= decay;
        if (!addAt(target, start + i, gain * envelope * y)) break;
    }
}

// Adds up the phase sample by sample instead of computing it from the time, so the wave stays
// continuous while its frequency changes.
void addPitchDrop(Target target, double startSeconds, double gain, double fromHz, double toHz,
                  double glideSeconds, double decaySeconds) {
    const long start = toSample(startSeconds);
    const double attack = 0.002 * kSampleRate;
    const long length = static_cast<long>(attack) + toSample(decaySeconds * kDecayLengthFactor);
    const double decay = std::exp(-1.0 / (decaySeconds * kSampleRate));
    double phase = 0.0, level = 1.0;
    for (long i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The exponent stops at 1, so the pitch stays at toHz after the glide. glideSeconds must
        // be above zero.
        const double f = fromHz * std::pow(toHz / fromHz, std::min(t / glideSeconds, 1.0));
        double envelope = level;
        if (i < attack) envelope *= raisedCosine(i / attack);
        else level *= decay;
        if (!addAt(target, start + i, gain * envelope * std::sin(phase))) break;
        // Wrapping at a full turn leaves the sine unchanged and keeps phase small and precise.
        phase = std::fmod(phase + kTwoPi * f / kSampleRate, kTwoPi);
    }
}

void fadeOut(Samples& samples, double fadeSeconds) {
    // A fade longer than the buffer covers the whole buffer.
    const auto length = std::min(samples.size(), static_cast<std::size_t>(toSample(fadeSeconds)));
    const std::size_t first = samples.size() - length;
    // Using i + 1 makes the last factor exactly 0.
    for (std::size_t i = 0; i < length; ++i)
        samples[first + i] *= static_cast<float>(1.0 - raisedCosine(static_cast<double>(i + 1) / length));
}

void normalisePeak(std::span<Samples*> channels, double peakDb) {
    float peak = 0.0f;
    for (const Samples* channel : channels)
        for (float s : *channel) peak = std::max(peak, std::fabs(s));
    // A silent buffer stays as it is; scaling it would divide by zero.
    if (peak <= 0.0f) return;
    // One factor for all channels keeps their balance. At -6 dB the target is about 0.501, so a
    // peak of 2.0 gives a scale of about 0.25.
    const auto scale = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (Samples* channel : channels)
        for (float& s : *channel) s *= scale;
}

std::vector<std::int16_t> toPcm16(std::span<const Samples* const> channels) {
    std::vector<std::int16_t> out;
    if (channels.empty()) return out;
    // The first channel sets the length; the others must be at least as long.
    const std::size_t frames = channels.front()->size();
    out.reserve(frames * channels.size());
    for (std::size_t i = 0; i < frames; ++i)
        for (const Samples* channel : channels) {
            // Full scale maps to 32767 and -32767, so rounding cannot overflow 16 bits.
            const double value = std::clamp(static_cast<double>((*channel)[i]), -1.0, 1.0) * 32767.0;
            out.push_back(static_cast<std::int16_t>(std::lround(value)));
        }
    return out;
}

// These steps never turn a nonzero state into zero, and zero would repeat forever; the constructor
// therefore replaces a zero seed.
std::uint32_t Random::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Random::bipolar() { return unit() * 2.0 - 1.0; }

// Takes the top 24 bits and divides by 2^24, so the largest result is 16777215/16777216, just
// below 1.
double Random::unit() { return (next() >> 8) * (1.0 / 16777216.0); }

} // namespace datagen::synth
