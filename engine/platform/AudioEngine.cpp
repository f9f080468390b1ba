/*
 * Turns requests by file name into calls on the current backend: a play or preload is traced,
 * resolved to a full path and only then handed over. Volumes are kept here as well as passed on,
 * so they survive a change of backend. A name that cannot be found or played is reported once,
 * then stays quiet until reset().
 */
#include "engine/platform/AudioEngine.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/ResetRegistry.h"
#include "engine/base/Trace.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TraceAudioBackend.h"

namespace engine {

namespace {
// Limits a volume to 0 to 1: 1.5 gives 1 and -0.2 gives 0. The negated test catches NaN, which
// fails every comparison.
float clampVolume(float volume) {
    if (!(volume > 0.0f))
        return 0.0f;  // NaN too
    return volume > 1.0f ? 1.0f : volume;
}

std::string idText(unsigned id) { return "id=" + std::to_string(id); }
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    // The reset hook is registered inside the one-time initialiser, so it is added once however
    // often this is called.
    static AudioEngine* audio = [] {
        auto* a = new AudioEngine();
        ResetRegistry::add("AudioEngine", [a] { a->reset(); });
        return a;
    }();
    return audio;
}

AudioEngine::AudioEngine() : _backend(std::make_unique<TraceAudioBackend>()) {}

bool AudioEngine::openDevice(std::unique_ptr<AudioBackend> device) {
    if (!device)
        return false;
    setBackend(std::move(device));
    return true;
}

void AudioEngine::closeDevice() { setBackend(std::make_unique<TraceAudioBackend>()); }

// The old backend is silenced before it is destroyed, and the new one gets the kept volumes. Null
// becomes a trace backend, so _backend is never null and the other methods use it unchecked.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    _backend->stopAllEffects();
    _backend->stopMusic();
    _backend = backend ? std::move(backend) : std::make_unique<TraceAudioBackend>();
    _backend->setMusicVolume(_musicVolume);
    _backend->setEffectsVolume(_effectsVolume);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    Trace::emit("music", "play " + file + (loop ? " loop" : " once"));
    // Stopping comes before the lookup, so a missing file leaves silence rather than the previous
    // music.
    _backend->stopMusic();
    std::string path = resolve(file);
    if (!path.empty() && !_backend->playMusic(path, loop))
        reportUnplayable(file);
}

void AudioEngine::stopBackgroundMusic() {
    Trace::emit("music", "stop");
    _backend->stopMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    _musicVolume = clampVolume(volume);
    Trace::emit("music", "volume " + Trace::volume(_musicVolume));
    _backend->setMusicVolume(_musicVolume);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // The id is used up and returned even when the file is missing or cannot be played.
    unsigned id = _nextEffectId++;
    // Unsigned overflow wraps to 0, which is not a valid id, so counting goes on from 1.
    if (_nextEffectId == 0)
        _nextEffectId = 1;
    Trace::emit("effect", (loop ? "loop " : "play ") + file + " " + idText(id));
    std::string path = resolve(file);
    if (!path.empty() && !_backend->playEffect(id, path, loop, pitch, pan, gain))
        reportUnplayable(file);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    Trace::emit("effect", "stop " + idText(id));
    _backend->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    Trace::emit("effect", "stopall");
    _backend->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = clampVolume(volume);
    Trace::emit("effect", "volume " + Trace::volume(_effectsVolume));
    _backend->setEffectsVolume(_effectsVolume);
}

void AudioEngine::preloadEffect(const std::string& file) {
    Trace::emit("effect", "preload " + file);
    std::string path = resolve(file);
    if (!path.empty() && !_backend->preloadEffect(path))
        reportUnplayable(file);
}

void AudioEngine::pauseAll() {
    Trace::emit("audio", "pause");
    _paused = true;
    _backend->pauseAll();
}

void AudioEngine::resumeAll() {
    Trace::emit("audio", "resume");
    _paused = false;
    _backend->resumeAll();
}

// Calls the backend directly, since the public methods would emit their own trace lines.
void AudioEngine::reset() {
    _backend->stopAllEffects();
    _backend->stopMusic();
    _backend->resumeAll();
    _musicVolume = 1.0f;
    _effectsVolume = 1.0f;
    _backend->setMusicVolume(_musicVolume);
    _backend->setEffectsVolume(_effectsVolume);
    _nextEffectId = 1;
    _paused = false;
    _reportedMissing.clear();
}

std::string AudioEngine::resolve(const std::string& file) {
    std::string path = FileUtils::getInstance().fullPathForName(file);
    if (path.empty())
        reportUnplayable(file);
    return path;
}

void AudioEngine::reportUnplayable(const std::string& file) {
    // insert().second is true only for a name not yet in the set.
    if (_reportedMissing.insert(file).second)
        traceMissing(file);
}

}  // namespace engine
