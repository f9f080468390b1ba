/*
 * Converts between note names, MIDI numbers, scale steps and frequencies, with the MIDI number as
 * the common form: parseKey yields one, scaleNote moves it along a scale and noteHz turns it into
 * hertz.
 */
#include "tools/sounds/Notes.h"

#include <cmath>

namespace sounds {

namespace {
int letterSemitone(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return -1;
    }
}
}  // namespace

bool parseKey(const std::string& word, int& midi, bool& minor) {
    size_t at = 0;
    if (word.empty())
        return false;
    int semitone = letterSemitone(word[at++]);
    if (semitone < 0)
        return false;
    if (at < word.size() && (word[at] == '#' || word[at] == 'b'))
        semitone += word[at++] == '#' ? 1 : -1;
    if (at >= word.size() || word[at] < '1' || word[at] > '7')
        return false;
    int octave = word[at++] - '0';
    minor = at < word.size() && word[at] == 'm';
    if (minor)
        ++at;
    if (at != word.size())
        return false;
    // "F#3" gives 12 * 4 + 6 = 54. An accidental may cross the octave: "Cb4" gives 60 - 1 = 59.
    midi = 12 * (octave + 1) + semitone;
    return true;
}

double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

int scaleNote(int key, bool minor, int step) {
    static const int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
    static const int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    // Rounds down rather than towards zero, so degree stays 0 to 6 for negative steps: step -1
    // gives octave -1 and degree 6.
    int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    int degree = step - octave * 7;
    return key + 12 * octave + (minor ? kMinor : kMajor)[degree];
}

}  // namespace sounds
