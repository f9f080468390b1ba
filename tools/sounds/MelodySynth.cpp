#include "tools/sounds/MelodySynth.h"

#include <algorithm>

#include "tools/sounds/Notes.h"

namespace sounds {

namespace {
double lengthOf(const Wave& wave) { return static_cast<double>(wave.size()) / kSampleRate; }

int keyOf(const SoundEntry& entry, int defaultNote) { return entry.keyGiven ? entry.keyNote : defaultNote; }
}  // namespace

// Two bell notes a fifth apart, the second ringing out.
void makeChime(Wave& wave, const SoundEntry& entry) {
    int key = keyOf(entry, 84);  // C6
    double ring = lengthOf(wave) * 0.3;
    addBell(wave, 0, noteHz(key), ring, 0.6f);
    addBell(wave, std::min(0.12, lengthOf(wave) * 0.2), noteHz(key + 7), ring, 0.7f);
    fadeEdges(wave, 0, 0.05);
}

// A rising major arpeggio of bells with a sparkle of high notes above it.
void makePraise(Wave& wave, const SoundEntry& entry, Noise& noise) {
    int key = keyOf(entry, 79);  // G5
    double step = std::min(0.1, lengthOf(wave) / 8);
    const int steps[] = {0, 2, 4, 7};
    for (int i = 0; i < 4; ++i)
        addBell(wave, i * step, noteHz(scaleNote(key, false, steps[i])), lengthOf(wave) * 0.25, 0.5f);
    const int sparkles[] = {7, 9, 11, 14};
    for (int i = 0; i < 6; ++i) {
        double start = 4 * step + noise.between(0, static_cast<float>(lengthOf(wave) * 0.4));
        addBell(wave, start, noteHz(scaleNote(key, false, sparkles[noise.below(4)])), 0.08, 0.15f);
    }
    fadeEdges(wave, 0, 0.08);
}

// Up the chord in quick notes, then the chord held: a little fanfare.
void makeJingle(Wave& wave, const SoundEntry& entry) {
    int key = keyOf(entry, 72);  // C5
    double step = lengthOf(wave) / 9;
    const int melody[] = {0, 2, 4, 2, 4, 7};
    for (int i = 0; i < 6; ++i) {
        int note = scaleNote(key, false, melody[i]);
        addPluck(wave, i * step, noteHz(note), step * 1.5, 0.45f);
        addBell(wave, i * step, noteHz(note + 12), step, 0.12f);
    }
    for (int chordStep : {0, 2, 4, 7})
        addPluck(wave, 6 * step, noteHz(scaleNote(key, false, chordStep)), step * 2.5, 0.3f);
    fadeEdges(wave, 0, 0.1);
}

void makeVoice(Wave& wave, const SoundEntry& entry, Noise& noise) {
    int key = keyOf(entry, 64 + noise.below(5));  // around E4
    const double length = lengthOf(wave) - 0.15;  // a breath of silence at the end
    const int count = std::max(2, static_cast<int>(length / 0.24));
    const double beat = length / (count + 1);  // the last syllable is twice as long
    const int pentatonic[] = {0, 1, 2, 4, 5, 7};
    int step = 2;
    for (int i = 0; i < count; ++i) {
        step = std::clamp(step + noise.below(3) - 1, 0, 5);
        bool last = i == count - 1;
        double hz = noteHz(scaleNote(key, false, last ? 0 : pentatonic[step]));
        double glide = last ? (noise.below(2) ? 2.0 : -2.0) : 0.0;
        addSyllable(wave, i * beat, hz, beat * (last ? 2.0 : 0.85), 0.35f, noise.below(5), glide);
    }
}

}  // namespace sounds
