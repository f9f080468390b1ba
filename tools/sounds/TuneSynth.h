// The houses' music: a gentle tune of eight bars that loops after exactly its length, in its own key
// and at the tempo that length gives (32 beats).
#pragma once

#include "tools/sounds/SoundEntry.h"
#include "tools/sounds/Wave.h"

namespace sounds {

constexpr int kTuneBeats = 32;

// The wave must loop (Wave::wraps): notes ringing past the end are heard at the start.
void makeTune(Wave& wave, const SoundEntry& entry, Noise& noise);

}  // namespace sounds
