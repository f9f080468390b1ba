// Minimal host until the full host program lands: starts the engine headless and runs frames.
#include <cstdio>

#include "engine/base/Trace.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

int main() {
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    for (int frame = 0; frame < 180; ++frame) {
        director->mainLoop();
    }
    std::printf("tulagala: ran %llu frames, %.3f s of game time\n",
                static_cast<unsigned long long>(director->getTotalFrames()), director->getTime());
    director->reset();
    return 0;
}
