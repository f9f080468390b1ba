#include "tools/sounds/Wave.h"

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {
constexpr double kTwoPi = 6.283185307179586;

size_t toSample(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kSampleRate + 0.5); }

// Rises over attack seconds, then falls exponentially with the given time constant.
double attackDecay(double t, double attack, double decay) {
    double rise = t < attack ? t / attack : 1.0;
    return rise * std::exp(-t / decay);
}
}  // namespace

Wave::Wave(double seconds, bool loops) : samples(toSample(seconds), 0.0f), wraps(loops) {}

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

float Noise::next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

int Noise::below(int count) { return count > 0 ? static_cast<int>((next() + 1.0f) * 0.5f * count) % count : 0; }

float Noise::between(float low, float high) { return low + (next() + 1.0f) * 0.5f * (high - low); }

void addBell(Wave& wave, double start, double hz, double decay, float level) {
    static const double kRatios[] = {1.0, 2.0, 2.76, 5.4};
    static const double kLevels[] = {1.0, 0.35, 0.25, 0.1};
    static const double kDecays[] = {1.0, 0.6, 0.4, 0.2};
    size_t from = toSample(start);
    size_t count = toSample(decay * 5);
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double sum = 0;
        for (int p = 0; p < 4; ++p)
            sum += kLevels[p] * attackDecay(t, 0.003, decay * kDecays[p]) * std::sin(kTwoPi * hz * kRatios[p] * t);
        wave.add(from + i, static_cast<float>(sum * level));
    }
}

void addPluck(Wave& wave, double start, double hz, double length, float level) {
    size_t from = toSample(start);
    size_t count = toSample(length * 3);
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double phase = kTwoPi * hz * t;
        double tone = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
        wave.add(from + i, static_cast<float>(tone * attackDecay(t, 0.012, length * 0.6) * level));
    }
}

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
        phase += kTwoPi * f / kSampleRate;
        double sum = 0;
        for (int k = 1; k * f < 4000; ++k) {
            double near1 = (k * f - formant[0]) / 150.0;
            double near2 = (k * f - formant[1]) / 200.0;
            double weight = std::exp(-near1 * near1) + 0.5 * std::exp(-near2 * near2) + 0.15 / k;
            sum += weight * std::sin(k * phase);
        }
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
    if (loudest <= 0)
        return;
    for (float& s : wave.samples)
        s *= peak / loudest;
}

}  // namespace sounds
