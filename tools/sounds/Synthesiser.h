// Makes the wave of one manifest entry, by its kind.
#pragma once

#include "tools/sounds/SoundEntry.h"
#include "tools/sounds/Wave.h"

namespace sounds {

// Exactly the entry's length; the same samples on every run. Speech is not synthesised (Speaker.h).
Wave synthesise(const SoundEntry& entry);

}  // namespace sounds
