#include "host/GameLink.h"

#include <cstring>

#include "app/AppDelegate.h"
#include "app/GameScene.h"
#include "engine/scene/Scene.h"

namespace host {

void prepareStartUp(AppDelegate& app, const int* house, const long long* seed) {
    if (house) {
        app.setStartHouse(*house);
    }
    if (seed) {
        app.setRandomSeed(*seed);
    }
}

engine::Node* findSceneHost(engine::Scene* running) {
    if (!running) {
        return nullptr;
    }
    for (engine::Node* child : running->getChildren()) {
        if (child->getName() == "GameScene" || std::strcmp(child->getKindName(), "GameScene") == 0) {
            return child;
        }
    }
    return running->getChildren().empty() ? running : running->getChildren().front();
}

int currentHouseIndex() { return static_cast<int>(GameScene::_houseIndex); }

}  // namespace host
