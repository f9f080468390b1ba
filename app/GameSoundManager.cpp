/*
 * Passes sound requests to the engine's audio and keeps, in the current manager, two parallel
 * lists that pair each looping effect's file name with its playing id. Music and effects start
 * only while the static pause flag is clear; a request made while it is set is dropped, not
 * queued. Starting or stopping a named loop also needs a live manager, while music, one-shot
 * effects and volumes work without one.
 */
#include "app/GameSoundManager.h"

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"

namespace {

GameSoundManager* currentManager = nullptr;

engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }

}  // namespace

bool GameSoundManager::_is_pause_sound = false;

GameSoundManager::GameSoundManager() { currentManager = this; }

GameSoundManager::~GameSoundManager() {
    // The newest manager is the current one, so an older one destroyed after its successor was
    // built must leave the pointer alone.
    if (currentManager == this) {
        currentManager = nullptr;
    }
}

GameSoundManager* GameSoundManager::current() { return currentManager; }

void GameSoundManager::playBgSound(const std::string& file) {
    if (!_is_pause_sound) {
        audio()->playBackgroundMusic(file, true);
    }
}

void GameSoundManager::playEffect(const std::string& file) {
    if (!_is_pause_sound) {
        audio()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
    }
}

void GameSoundManager::playLoopEffect(const std::string& file) {
    GameSoundManager* manager = current();
    if (_is_pause_sound || !manager) {
        return;
    }
    // A name already listed is not started again, so each name has one id and one stop ends it.
    for (const std::string& name : manager->_loopNames) {
        if (name == file) {
            return;
        }
    }
    manager->_loopIds.push_back(audio()->playEffect(file, true, 1.0f, 0.0f, 1.0f));
    manager->_loopNames.push_back(file);
}

void GameSoundManager::stopLoopEffect(const std::string& file) {
    GameSoundManager* manager = current();
    if (!manager) {
        return;
    }
    for (size_t i = 0; i < manager->_loopNames.size(); ++i) {
        if (manager->_loopNames[i] == file) {
            // The id is read before the erase shifts the entries. Both lists lose the same index:
            // removing b from a, b, c leaves c at index 1 in each.
            unsigned id = manager->_loopIds[i];
            manager->_loopIds.erase(manager->_loopIds.begin() + static_cast<std::ptrdiff_t>(i));
            manager->_loopNames.erase(manager->_loopNames.begin() + static_cast<std::ptrdiff_t>(i));
            audio()->stopEffect(id);
            return;
        }
    }
}

void GameSoundManager::stopAllEffect() {
    if (GameSoundManager* manager = current()) {
        // Names left here would make a later playLoopEffect of the same file return early and stay
        // silent.
        manager->_loopIds.clear();
        manager->_loopNames.clear();
    }
    audio()->stopAllEffects();
}

void GameSoundManager::preload(const std::string& file) { audio()->preloadEffect(file); }

void GameSoundManager::setBGVolume(float volume) { audio()->setBackgroundMusicVolume(volume); }

void GameSoundManager::setEffectVolume(float volume) { audio()->setEffectsVolume(volume); }

void GameSoundManager::pauseSound() {
    _is_pause_sound = true;
    audio()->pauseAll();
}

void GameSoundManager::resumeSound() {
    _is_pause_sound = false;
    audio()->resumeAll();
}

void GameSoundManager::DidEnterBackground() { pauseSound(); }

void GameSoundManager::WillEnterForeground() {
    engine::logText("WillEnterForeground1");
    if (_is_pause_sound) {
        engine::logText("WillEnterForeground2");
        resumeSound();
    }
}

std::vector<std::string> GameSoundManager::loopNames() {
    GameSoundManager* manager = current();
    return manager ? manager->_loopNames : std::vector<std::string>();
}
