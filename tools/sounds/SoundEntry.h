// One stand-in sound as the sound manifest describes it.
#pragma once

#include <string>

namespace sounds {

// Kinds a child can tell apart by ear; SPEECH is spoken words, the others are synthesised.
enum class SoundKind { CLICK, POP, CHIME, PRAISE, BUZZ, WHOOSH, SPLASH, JINGLE, VOICE, TUNE, SPEECH };

struct SoundEntry {
    std::string name;  // file name, "buttonup1.mp3"
    SoundKind kind = SoundKind::CLICK;
    double seconds = 0;  // length of the file; a tune loops after exactly this long (speech: as spoken)
    int keyNote = 60;    // MIDI note of the key or first pitch (60 is middle C)
    bool minor = false;  // a tune in a minor key
    bool keyGiven = false;
    std::string words;  // what a speech line says, "Well done!"
};

}  // namespace sounds
