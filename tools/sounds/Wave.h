// A mono sound being synthesised, and the small building blocks the kinds are made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sounds {

constexpr int kSampleRate = 44100;

struct Wave {
    std::vector<float> samples;
    // Tones that run past the end carry on from the start (a loop that joins without a click).
    bool wraps = false;

    explicit Wave(double seconds, bool loops = false);
    size_t size() const { return samples.size(); }
    void add(size_t at, float value);
};

// Deterministic noise, seeded from a name, so every build writes the same bytes.
class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}
    static Noise fromName(const std::string& name);
    float next();          // -1 to 1
    int below(int count);  // 0 to count - 1
    float between(float low, float high);

private:
    uint32_t _state;
};

// A bell: a few inharmonic partials with their own decays.
void addBell(Wave& wave, double start, double hz, double decay, float level);
// A soft plucked note (sine with a little of its second and third harmonics).
void addPluck(Wave& wave, double start, double hz, double length, float level);
// A sung syllable: a buzzing source shaped by a vowel's two formants, with vibrato.
void addSyllable(Wave& wave, double start, double hz, double length, float level, int vowel, double glide);

// Fades the first and last moments to silence; scales the loudest sample to peak.
void fadeEdges(Wave& wave, double inSeconds, double outSeconds);
void normalise(Wave& wave, float peak);

}  // namespace sounds
