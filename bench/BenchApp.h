// Starting the app for a benchmark: a scratch data folder and a house on stage.
#pragma once

#include <stdlib.h>

#include <string>

#include "app/AppDelegate.h"
#include "app/HouseType.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"

namespace bench {

// Keeps the settings the houses write out of the user's own data folder.
inline void useScratchDataFolder() {
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/tulagala-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        folder = made ? made : "/tmp";
    }
    engine::FileUtils::getInstance().setWritablePath(folder);
}

// Starts the app at a house with seed 1 and runs `frames` frames, so the scene host is on stage.
inline void startAt(AppDelegate& app, houseType house, int frames = 1) {
    engine::Director::getInstance()->reset();
    useScratchDataFolder();
    app.setRandomSeed(1);
    app.setStartHouse(house);
    app.applicationDidFinishLaunching();
    for (int i = 0; i < frames; ++i) {
        engine::Director::getInstance()->mainLoop();
    }
}

}  // namespace bench
