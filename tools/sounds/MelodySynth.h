// The short melodic sounds: "correct" chimes, praise, winning jingles and sung voice phrases.
#pragma once

#include "tools/sounds/SoundEntry.h"
#include "tools/sounds/Wave.h"

namespace sounds {

void makeChime(Wave& wave, const SoundEntry& entry);
void makePraise(Wave& wave, const SoundEntry& entry, Noise& noise);
void makeJingle(Wave& wave, const SoundEntry& entry);
// Syllables on a little tune of the name's own, ending on a longer note; for voices and narration.
void makeVoice(Wave& wave, const SoundEntry& entry, Noise& noise);

}  // namespace sounds
