/*
 * Computes short sound effects sample by sample from sines, noise and decaying exponentials. Each
 * maker fills a wave whose length is already set, taking time from the sample index and its base
 * pitch from the entry or a default of its own. Where the pitch moves, a running phase is advanced
 * by the current frequency, which keeps the waveform unbroken.
 */
#include "tools/sounds/EffectSynth.h"

#include <algorithm>
#include <cmath>

#include "tools/sounds/Notes.h"

namespace sounds {

namespace {
constexpr double kTwoPi = 6.283185307179586;

double timeOf(size_t i) { return static_cast<double>(i) / kSampleRate; }

// The pitch of the entry's key, or the kind's own when the manifest gives none.
double pitchOf(const SoundEntry& entry, int defaultNote) {
    return noteHz(entry.keyGiven ? entry.keyNote : defaultNote);
}

// A two-pole band-pass filter whose centre can move from sample to sample.
class BandPass {
public:
    // A state-variable filter: the order matters, since high needs the new low and band needs the
    // new high. Both states carry over between calls, so each sound needs its own filter. A larger
    // q narrows the band, and the centre must stay well below the sample rate.
    float step(float in, double centreHz, double q) {
        double f = 2 * std::sin(3.141592653589793 * centreHz / kSampleRate);
        _low += f * _band;
        double high = in - _low - _band / q;
        _band += f * high;
        return static_cast<float>(_band);
    }

private:
    double _low = 0, _band = 0;
};
}  // namespace

void makeClick(Wave& wave, const SoundEntry& entry, Noise& noise) {
    double hz = pitchOf(entry, 95);  // B6
    for (size_t i = 0; i < wave.size(); ++i) {
        double t = timeOf(i);
        // The tone fades to 37% in 12 ms and the noise in 2 ms, so the noise is heard just as the
        // strike.
        double tick = std::sin(kTwoPi * hz * t) * std::exp(-t / 0.012) + 0.4 * noise.next() * std::exp(-t / 0.002);
        wave.samples[i] = static_cast<float>(tick);
    }
}

void makePop(Wave& wave, const SoundEntry& entry) {
    double hz = pitchOf(entry, 62);  // D4, sweeping up two octaves
    double phase = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        double t = timeOf(i);
        // The factor climbs from 1 towards 4, passing about 2.9 after 25 ms.
        phase += kTwoPi * hz * (1 + 3 * (1 - std::exp(-t / 0.025))) / kSampleRate;
        // The 2 ms rise starts the pop from silence.
        wave.samples[i] = static_cast<float>(std::sin(phase) * std::min(1.0, t / 0.002) * std::exp(-t / 0.05));
    }
}

// A low, rough "uh-oh": two falling buzzing notes with a quick tremolo.
void makeBuzz(Wave& wave, const SoundEntry& entry) {
    double hz = pitchOf(entry, 45);  // A2
    double phase = 0;
    double half = timeOf(wave.size()) / 2;
    for (size_t i = 0; i < wave.size(); ++i) {
        double t = timeOf(i);
        // The factor 0.84 is about three semitones down: 110 Hz falls to 92.4.
        phase += kTwoPi * (t < half ? hz : hz * 0.84) / kSampleRate;
        double tone = 0;
        // Seven harmonics at strength 1/k approximate a sawtooth, which gives the buzz.
        for (int k = 1; k <= 7; ++k)
            tone += std::sin(k * phase) / k;
        double tremolo = 0.75 + 0.25 * std::sin(kTwoPi * 14 * t);
        // Drops to silence at the midpoint and back over 20 ms each side, separating the notes and
        // hiding the pitch change.
        double gap = std::min(1.0, std::fabs(t - half) / 0.02);
        wave.samples[i] = static_cast<float>(tone * tremolo * gap);
    }
    fadeEdges(wave, 0.01, 0.05);
}

// Filtered noise whose pitch rises and falls, loudest in the middle.
void makeWhoosh(Wave& wave, const SoundEntry& entry, Noise& noise) {
    double top = pitchOf(entry, 96) / 2;  // about 1 kHz
    double length = timeOf(wave.size());
    BandPass filter;
    for (size_t i = 0; i < wave.size(); ++i) {
        double x = timeOf(i) / length;
        // Sweeps from 0.3 to 3 times top and back, roughly 314 to 3140 Hz by default.
        double centre = top * (0.3 + 2.7 * std::sin(3.141592653589793 * x));
        double swell = std::pow(std::sin(3.141592653589793 * x), 2);
        wave.samples[i] = filter.step(noise.next(), centre, 1.5) * static_cast<float>(swell);
    }
}

// A burst of darkening noise with droplets that chirp upwards.
void makeSplash(Wave& wave, const SoundEntry& entry, Noise& noise) {
    double length = timeOf(wave.size());
    double low = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        double t = timeOf(i);
        // Falls from 5000 Hz towards 500, reaching about 2155 after 30% of the length.
        double cutoff = 500 + 4500 * std::exp(-t / (length * 0.3));
        double k = 1 - std::exp(-kTwoPi * cutoff / kSampleRate);
        low += k * (noise.next() - low);
        wave.samples[i] = static_cast<float>(low * std::min(1.0, t / 0.005) * std::exp(-t / (length * 0.3)));
    }
    double drop = pitchOf(entry, 84);  // C6
    // Droplets come after the noise loop because that loop assigns samples and would erase them.
    for (int d = 0; d < 8; ++d) {
        double start = noise.between(0.02f, static_cast<float>(length * 0.6));
        double hz = drop * noise.between(0.7f, 1.6f);
        double phase = 0;
        for (size_t i = 0; i < static_cast<size_t>(0.06 * kSampleRate); ++i) {
            double t = timeOf(i);
            phase += kTwoPi * hz * (1 + 4 * t) / kSampleRate;
            wave.add(static_cast<size_t>(start * kSampleRate) + i,
                     static_cast<float>(0.3 * std::sin(phase) * std::exp(-t / 0.015)));
        }
    }
    // Runs last so the closing fade covers the droplets too.
    fadeEdges(wave, 0, 0.05);
}

}  // namespace sounds
