// Background music and sound effects by file name, every call traced, played by a backend.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/platform/AudioBackend.h"

namespace engine {

class AudioEngine {
public:
    static AudioEngine* getInstance();

    // The backend starts as the silent trace backend. openDevice() switches to the host's device
    // backend and returns true; a null device (the host found no audio device) keeps it silent and
    // returns false. closeDevice() goes back.
    bool openDevice(std::unique_ptr<AudioBackend> device);
    void closeDevice();
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return _backend.get(); }

    // Music: "music play FILE loop|once", "music stop", "music volume V". Playing replaces the music.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return _backend->isMusicPlaying(); }
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return _musicVolume; }

    // Effects: "effect play FILE id=N" or "effect loop FILE id=N"; ids start at 1 and are never 0.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned id);  // "effect stop id=N"
    void stopAllEffects();         // "effect stopall"
    bool isEffectPlaying(unsigned id) const { return _backend->isEffectPlaying(id); }
    void setEffectsVolume(float volume);  // "effect volume V"
    float getEffectsVolume() const { return _effectsVolume; }
    void preloadEffect(const std::string& file);  // "effect preload FILE"

    void pauseAll();   // "audio pause"
    void resumeAll();  // "audio resume"
    bool isPaused() const { return _paused; }

    // Stops everything and starts afresh (volumes 1, ids from 1, missing names forgotten); the
    // backend stays. Runs on engine reset.
    void reset();

private:
    AudioEngine();
    // The full path of a sound, or empty after one "missing NAME" line per name.
    std::string resolve(const std::string& file);
    void reportUnplayable(const std::string& file);

    std::unique_ptr<AudioBackend> _backend;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    unsigned _nextEffectId = 1;
    bool _paused = false;
    std::set<std::string> _reportedMissing;
};

}  // namespace engine
