// What plays sound for the audio engine: files are given as full paths, effects by the engine's id.
#pragma once

#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Plays return false when the file could not be decoded; the engine then traces it as missing.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    // pan -1 (left) to 1 (right); gain multiplies the effects volume for this effect.
    virtual bool playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual bool isEffectPlaying(unsigned id) const = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual bool preloadEffect(const std::string& path) = 0;

    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

}  // namespace engine
