// The game library's entry: the host calls these on start and on the app's life-cycle changes.
#pragma once

#include <cstdint>

#include "app/HouseType.h"

class AppDelegate {
public:
    // The GL context the game asks the host for.
    struct GLContextAttrs {
        int redBits, greenBits, blueBits, alphaBits, depthBits, stencilBits;
    };
    static GLContextAttrs initGLContextAttrs() { return {8, 8, 8, 8, 24, 8}; }

    AppDelegate();
    virtual ~AppDelegate();

    // Before start: a fixed random seed instead of the time, and a first house other than the logo.
    void setRandomSeed(int64_t seed);
    void setStartHouse(int house) { _startHouse = static_cast<houseType>(house); }

    // Configures the engine and runs the scene host, which builds the first house.
    virtual bool applicationDidFinishLaunching();
    // The app goes to the background: the frame loop stops and all audio pauses.
    virtual void applicationDidEnterBackground();
    // The app comes back: the frame loop restarts and audio resumes if it was paused.
    virtual void applicationWillEnterForeground();

private:
    bool _hasSeed = false;
    int64_t _seed = 0;
    houseType _startHouse = houseLogo;
};
