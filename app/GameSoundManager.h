// The game's one entry to sound: looping music, one-shot and named looping effects, volumes, background muting.
#pragma once

#include <string>
#include <vector>

class GameSoundManager {
public:
    static bool _is_pause_sound;

    // Becomes the current manager; the static loop operations use it.
    GameSoundManager();
    ~GameSoundManager();
    GameSoundManager(const GameSoundManager&) = delete;
    GameSoundManager& operator=(const GameSoundManager&) = delete;

    static void playBgSound(const std::string& file);
    static void playEffect(const std::string& file);
    static void playLoopEffect(const std::string& file);
    static void stopLoopEffect(const std::string& file);
    static void stopAllEffect();
    static void preload(const std::string& file);
    static void setBGVolume(float volume);
    static void setEffectVolume(float volume);
    static void pauseSound();
    static void resumeSound();
    static void DidEnterBackground();
    static void WillEnterForeground();

    // The file names of the loops now playing, in the order they were started.
    static std::vector<std::string> loopNames();

private:
    static GameSoundManager* current();

    std::vector<unsigned> _loopIds;
    std::vector<std::string> _loopNames;
};
