// The audio backend of headless runs and tests: plays nothing, so the trace is all there is to hear.
#pragma once

#include <set>

#include "engine/platform/AudioBackend.h"

namespace engine {

class TraceAudioBackend : public AudioBackend {
public:
    bool playMusic(const std::string&, bool) override {
        _musicPlaying = true;
        return true;
    }
    void stopMusic() override { _musicPlaying = false; }
    bool isMusicPlaying() const override { return _musicPlaying; }
    void setMusicVolume(float) override {}

    // Effects count as playing until stopped: without sound data there is no length to run out.
    bool playEffect(unsigned id, const std::string&, bool, float, float, float) override {
        _playing.insert(id);
        return true;
    }
    void stopEffect(unsigned id) override { _playing.erase(id); }
    void stopAllEffects() override { _playing.clear(); }
    bool isEffectPlaying(unsigned id) const override { return _playing.count(id) > 0; }
    void setEffectsVolume(float) override {}
    bool preloadEffect(const std::string&) override { return true; }

    void pauseAll() override {}
    void resumeAll() override {}

private:
    bool _musicPlaying = false;
    std::set<unsigned> _playing;
};

}  // namespace engine
