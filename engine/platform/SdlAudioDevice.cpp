/*
 * Makes the SDL mixer backend the one openAudioDevice() hands out.
 */
#include "engine/platform/AudioDevice.h"
#include "engine/platform/SdlMixerBackend.h"

namespace engine {

std::unique_ptr<AudioBackend> openAudioDevice() { return SdlMixerBackend::create(); }

}  // namespace engine
