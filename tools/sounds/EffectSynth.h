// The short non-melodic sounds: clicks, pops, the low "wrong" buzz, whooshes and splashes.
#pragma once

#include "tools/sounds/SoundEntry.h"
#include "tools/sounds/Wave.h"

namespace sounds {

void makeClick(Wave& wave, const SoundEntry& entry, Noise& noise);
void makePop(Wave& wave, const SoundEntry& entry);
void makeBuzz(Wave& wave, const SoundEntry& entry);
void makeWhoosh(Wave& wave, const SoundEntry& entry, Noise& noise);
void makeSplash(Wave& wave, const SoundEntry& entry, Noise& noise);

}  // namespace sounds
