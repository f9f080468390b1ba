// Sound in a browser: the audio engine's backend over Web Audio, which the browser host opens.
#pragma once

#include <memory>

#include "engine/platform/AudioBackend.h"

namespace engine {

// Null when the browser offers no Web Audio.
std::unique_ptr<AudioBackend> openWebAudioBackend();

}  // namespace engine
