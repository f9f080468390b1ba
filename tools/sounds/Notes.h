// Musical notes for the sound generator: names such as "C4", "F#3", "Bb5" and their pitches.
#pragma once

#include <string>

namespace sounds {

// "C4" is MIDI note 60; a trailing "m" ("A3m") marks a minor key. False on anything else.
bool parseKey(const std::string& word, int& midi, bool& minor);

double noteHz(double midi);

// The MIDI note of a scale step (0 is the key note, 7 an octave up) in a major or minor key.
int scaleNote(int key, bool minor, int step);

}  // namespace sounds
