/*
 * Stands in for an audio device by writing each request as a line to the engine trace. The sole
 * state is the effect id counter, which gives callers a handle to pass to stopEffect.
 */
#include "app/AudioService.h"

#include "engine/base/ResetRegistry.h"
#include "engine/base/Trace.h"

// Until the engine's audio service is in this build, the calls are only traced, in its formats.
namespace tula {
namespace audio {

namespace {

unsigned nextEffectId = 1;

// Initialising this constant registers the reset, so after a registry reset the ids start at 1
// again and earlier ids are handed out anew.
const bool kResetRegistered = [] {
    engine::ResetRegistry::add("tula::audio", [] { nextEffectId = 1; });
    return true;
}();

}  // namespace

void playMusic(const std::string& file, bool loop) {
    engine::Trace::emit("music", "play " + file + (loop ? " loop" : " once"));
}

unsigned playEffect(const std::string& file, bool loop) {
    // The first call returns 1 and leaves 2 for the next one.
    const unsigned id = nextEffectId++;
    engine::Trace::emit("effect", (loop ? "loop " : "play ") + file + " id=" + std::to_string(id));
    return id;
}

// The id is not checked against the effects started; an unknown one is traced alike.
void stopEffect(unsigned id) { engine::Trace::emit("effect", "stop id=" + std::to_string(id)); }

void stopAllEffects() { engine::Trace::emit("effect", "stopall"); }

void preload(const std::string& file) { engine::Trace::emit("effect", "preload " + file); }

void setMusicVolume(float volume) { engine::Trace::emit("music", "volume " + engine::Trace::volume(volume)); }

void setEffectsVolume(float volume) { engine::Trace::emit("effect", "volume " + engine::Trace::volume(volume)); }

void pauseAll() { engine::Trace::emit("audio", "pause"); }

void resumeAll() { engine::Trace::emit("audio", "resume"); }

}  // namespace audio
}  // namespace tula
