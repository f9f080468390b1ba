#include "tools/sounds/TuneSynth.h"

#include <algorithm>

#include "tools/sounds/Notes.h"

namespace sounds {

namespace {
// Chord roots as scale steps, one a bar, for four bars (played twice).
const int kProgressions[][4] = {{0, 4, 5, 3}, {0, 3, 4, 0}, {0, 5, 3, 4}, {5, 3, 0, 4}};

struct Tune {
    int key;
    bool minor;
    double beat;  // seconds
    int note(int step) const { return scaleNote(key, minor, step); }
};

void addBass(Wave& wave, const Tune& tune, int bar, int root) {
    for (int beat : {0, 2})
        addPluck(wave, (bar * 4 + beat) * tune.beat, noteHz(tune.note(root - 7)), tune.beat * 1.6, 0.35f);
}

// Eighth notes going up and down the chord, softly.
void addArpeggio(Wave& wave, const Tune& tune, int bar, int root) {
    const int pattern[] = {0, 2, 4, 2, 0, 2, 4, 2};
    for (int i = 0; i < 8; ++i) {
        double start = (bar * 4 + i * 0.5) * tune.beat;
        addPluck(wave, start, noteHz(tune.note(root + pattern[i])), tune.beat * 0.8, 0.1f);
    }
}

// One bar of melody: chord notes on the strong beats, neighbouring notes between, a rest now and then.
void addMelodyBar(Wave& wave, const Tune& tune, int bar, int root, Noise& noise, bool ending) {
    for (int beat = 0; beat < 4; ++beat) {
        if (!ending && beat > 0 && noise.below(5) == 0)
            continue;
        int step = beat % 2 == 0 ? root + 2 * noise.below(3) : root + noise.below(5) - 1;
        if (ending && beat == 2)
            step = 7;
        double length = ending && beat >= 2 ? tune.beat * 2 : tune.beat;
        double start = (bar * 4 + beat) * tune.beat;
        addPluck(wave, start, noteHz(tune.note(step + 7)), length, 0.28f);
        addBell(wave, start, noteHz(tune.note(step + 14)), length * 0.3, 0.04f);
        if (ending && beat == 2)
            break;
    }
}
}  // namespace

void makeTune(Wave& wave, const SoundEntry& entry, Noise& noise) {
    Tune tune{entry.keyNote, entry.minor, static_cast<double>(wave.size()) / kSampleRate / kTuneBeats};
    const int* chords = kProgressions[noise.below(4)];
    const Noise firstHalf = noise;  // the second half sings the first half's melody, with an ending
    Noise melody = noise;
    for (int bar = 0; bar < 8; ++bar) {
        if (bar == 4)
            melody = firstHalf;
        int root = chords[bar % 4];
        addBass(wave, tune, bar, root);
        addArpeggio(wave, tune, bar, root);
        addMelodyBar(wave, tune, bar, root, melody, bar == 7);
    }
    normalise(wave, 0.6f);
}

}  // namespace sounds
