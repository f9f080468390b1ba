// Sound in a browser: the audio engine's backend over Web Audio (engine/platform/web/WebAudio.js).
// Browsers let a page make sound only after the player's first touch; until then nothing plays and
// the music asked for starts with that touch.
#include <string>

#include "engine/platform/web/WebAudioBackend.h"

extern "C" {
int tulaAudioPlayMusic(const char* path, int loop);
void tulaAudioStopMusic();
int tulaAudioIsMusicPlaying();
void tulaAudioSetMusicVolume(float volume);
int tulaAudioPlayEffect(unsigned id, const char* path, int loop, float pitch, float pan, float gain);
void tulaAudioStopEffect(unsigned id);
void tulaAudioStopAllEffects();
int tulaAudioIsEffectPlaying(unsigned id);
void tulaAudioSetEffectsVolume(float volume);
int tulaAudioPreloadEffect(const char* path);
void tulaAudioPauseAll();
void tulaAudioResumeAll();
int tulaAudioIsAvailable();
}

namespace engine {

namespace {

class WebAudioBackend : public AudioBackend {
public:
    bool playMusic(const std::string& path, bool loop) override { return tulaAudioPlayMusic(path.c_str(), loop); }
    void stopMusic() override { tulaAudioStopMusic(); }
    bool isMusicPlaying() const override { return tulaAudioIsMusicPlaying(); }
    void setMusicVolume(float volume) override { tulaAudioSetMusicVolume(volume); }

    bool playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan, float gain) override {
        return tulaAudioPlayEffect(id, path.c_str(), loop, pitch, pan, gain);
    }
    void stopEffect(unsigned id) override { tulaAudioStopEffect(id); }
    void stopAllEffects() override { tulaAudioStopAllEffects(); }
    bool isEffectPlaying(unsigned id) const override { return tulaAudioIsEffectPlaying(id); }
    void setEffectsVolume(float volume) override { tulaAudioSetEffectsVolume(volume); }
    bool preloadEffect(const std::string& path) override { return tulaAudioPreloadEffect(path.c_str()); }

    void pauseAll() override { tulaAudioPauseAll(); }
    void resumeAll() override { tulaAudioResumeAll(); }
};

}  // namespace

std::unique_ptr<AudioBackend> openWebAudioBackend() {
    if (!tulaAudioIsAvailable()) {
        return nullptr;
    }
    return std::make_unique<WebAudioBackend>();
}

}  // namespace engine
