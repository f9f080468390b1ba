/*
 * Holds the sample buffer, the repeatable noise source and the tone generators that mix into the
 * buffer. The generators convert seconds to sample positions and add their output through
 * Wave::add, which decides what becomes of samples past the end. Tones sum without a limit, so
 * normalise is what brings a finished mix to a known peak.
 */
#include "tools/sounds/Wave.h"

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// Rounds to the nearest sample and turns negative times into 0: 0.003 s is 132.3, so 132 samples.
size_t toSample(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kSampleRate + 0.5); }

}  // namespace

Wave::Wave(double seconds, bool loops) : samples(toSample(seconds), 0.0f), wraps(loops) {}

// Past the end, a looping wave takes the position modulo its size (250 in a wave of 100 lands on
// 50); otherwise the sample is dropped.
void Wave::add(size_t at, float value) {
    if (at < samples.size())
        samples[at] += value;
    else if (wraps && !samples.empty())
        samples[at % samples.size()] += value;
}

Noise Noise::fromName(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    return Noise(hash);
}

// Xorshift never leaves a state of zero, which is why the constructor replaces a zero seed.
// Dividing by 2^31 and subtracting 1 maps the state to -1 to 1.
float Noise::next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

// next() can round up to exactly 1, which would give count itself; the remainder turns that into
// 0. A count of zero or less returns 0 without advancing the state.
int Noise::below(int count) { return count > 0 ? static_cast<int>((next() + 1.0f) * 0.5f * count) % count : 0; }

float Noise::between(float low, float high) { return low + (next() + 1.0f) * 0.5f * (high - low); }

// Sines and decays by recurrence (a rotation and a factor a sample): the tunes have thousands of notes.
namespace {
struct Partial {
    double re = 1, im = 0;  // a point turning round the unit circle: im is the sine
    double turnRe, turnIm;
    double level;
    double envelope = 1.0;
    double fall;
    Partial(double hz, double partialLevel, double decay)
        : turnRe(std::cos(kTwoPi * hz / kSampleRate)),
          turnIm(std::sin(kTwoPi * hz / kSampleRate)),
          level(partialLevel),
          fall(std::exp(-1.0 / (decay * kSampleRate))) {}
    double next() {
        double value = im * envelope * level;
        // The new re waits in a temporary because the next line still needs the old one.
        double turned = re * turnRe - im * turnIm;
        im = re * turnIm + im * turnRe;
        re = turned;
        envelope *= fall;
        return value;
    }
};

void addPartials(Wave& wave, size_t from, size_t count, std::vector<Partial>& partials, double attack, float level) {
    // At least one sample, so the rise below never divides by zero.
    const size_t attackSamples = std::max<size_t>(1, toSample(attack));
    for (size_t i = 0; i < count; ++i) {
        double sum = 0;
        for (Partial& partial : partials)
            sum += partial.next();
        double rise = i < attackSamples ? static_cast<double>(i) / static_cast<double>(attackSamples) : 1.0;
        wave.add(from + i, static_cast<float>(sum * rise * level));
    }
}
}  // namespace

void addBell(Wave& wave, double start, double hz, double decay, float level) {
    std::vector<Partial> partials = {
        {hz, 1.0, decay}, {hz * 2.0, 0.35, decay * 0.6}, {hz * 2.76, 0.25, decay * 0.4}, {hz * 5.4, 0.1, decay * 0.2}};
    // Five decay times bring the slowest partial down to e^-5, under 1% of its level, so the cut
    // is hardly heard.
    addPartials(wave, toSample(start), toSample(decay * 5), partials, 0.003, level);
}

void addPluck(Wave& wave, double start, double hz, double length, float level) {
    double decay = length * 0.6;
    std::vector<Partial> partials = {{hz, 1.0, decay}, {hz * 2, 0.25, decay}, {hz * 3, 0.08, decay}};
    // Three lengths are five decays of 0.6 length, so a pluck rings well beyond its nominal
    // length.
    addPartials(wave, toSample(start), toSample(length * 3), partials, 0.012, level);
}

// glide is in semitones over the whole syllable: 12 ends an octave higher. hz must be above zero,
// or the harmonic loop would not reach its limit.
void addSyllable(Wave& wave, double start, double hz, double length, float level, int vowel, double glide) {
    // First and second formants of "a", "o", "e", "i", "u".
    static const double kFormants[][2] = {{800, 1200}, {500, 900}, {450, 1900}, {320, 2400}, {350, 700}};
    const double* formant = kFormants[((vowel % 5) + 5) % 5];
    size_t from = toSample(start);
    size_t count = toSample(length);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double f = hz * std::pow(2.0, glide * t / length / 12.0) * (1 + 0.012 * std::sin(kTwoPi * 5.5 * t));
        // The phase is summed sample by sample because f keeps changing; this keeps the harmonics
        // continuous through glide and vibrato.
        phase += kTwoPi * f / kSampleRate;
        double sum = 0;
        for (int k = 1; k * f < 4000; ++k) {
            double near1 = (k * f - formant[0]) / 150.0;
            double near2 = (k * f - formant[1]) / 200.0;
            double weight = std::exp(-near1 * near1) + 0.5 * std::exp(-near2 * near2) + 0.15 / k;
            sum += weight * std::sin(k * phase);
        }
        // Rises over 30 ms and falls over the last 60 ms; in a syllable shorter than 90 ms the two
        // ramps overlap and multiply.
        double envelope = std::min(1.0, t / 0.03) * std::min(1.0, (length - t) / 0.06);
        wave.add(from + i, static_cast<float>(sum * envelope * level));
    }
}

void fadeEdges(Wave& wave, double inSeconds, double outSeconds) {
    size_t in = std::min(wave.size(), toSample(inSeconds));
    size_t out = std::min(wave.size(), toSample(outSeconds));
    for (size_t i = 0; i < in; ++i)
        wave.samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i)
        wave.samples[wave.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void normalise(Wave& wave, float peak) {
    float loudest = 0;
    for (float s : wave.samples)
        loudest = std::max(loudest, std::fabs(s));
    // A silent wave stays as it is, which also avoids dividing by zero.
    if (loudest <= 0)
        return;
    for (float& s : wave.samples)
        s *= peak / loudest;
}

}  // namespace sounds
