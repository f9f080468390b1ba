// The game's reach into the engine's audio: one music channel and effects with ids.
#pragma once

#include <string>

namespace tula {
namespace audio {

void playMusic(const std::string& file, bool loop);
// The id of the effect started; ids count up from 1.
unsigned playEffect(const std::string& file, bool loop);
void stopEffect(unsigned id);
void stopAllEffects();
void preload(const std::string& file);
void setMusicVolume(float volume);
void setEffectsVolume(float volume);
void pauseAll();
void resumeAll();

}  // namespace audio
}  // namespace tula
