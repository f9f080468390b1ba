// The desktop audio backend: SDL2_mixer on the machine's audio device.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace host {

class SdlMixerBackend : public engine::AudioBackend {
public:
    // Null when there is no audio device or no MP3 decoder (one line on standard error says why).
    static std::unique_ptr<SdlMixerBackend> create();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    // SDL2_mixer cannot change pitch; it is ignored.
    bool playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    bool isEffectPlaying(unsigned id) const override;
    void setEffectsVolume(float volume) override;
    bool preloadEffect(const std::string& path) override;

    void pauseAll() override;
    void resumeAll() override;

private:
    SdlMixerBackend() = default;
    // Opens SDL's audio and the mixer with MP3 decoding; false with the reason otherwise.
    static bool openMixer(std::string& reason);
    Mix_Chunk* chunkFor(const std::string& path);
    int channelOf(unsigned id) const;
    int freeChannel();
    void applyVolume(int channel);

    struct Channel {
        unsigned id = 0;
        float gain = 1.0f;
    };
    std::unordered_map<std::string, Mix_Chunk*> _chunks;
    std::vector<Channel> _channels;
    Mix_Music* _music = nullptr;
    float _effectsVolume = 1.0f;
};

}  // namespace host
