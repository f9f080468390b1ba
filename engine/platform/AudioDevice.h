// The sound device of the platform the build is for: SDL2_mixer on the desktop, Web Audio in a
// browser.
#pragma once

#include <memory>

#include "engine/platform/AudioBackend.h"

namespace engine {

// Null when there is no device to play on.
std::unique_ptr<AudioBackend> openAudioDevice();

}  // namespace engine
