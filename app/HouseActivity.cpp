#include "app/HouseActivity.h"

#include "app/GameMediator.h"
#include "app/GameScene.h"
#include "app/HouseTable.h"

GameMediator* HouseActivity::runningMediator() {
    GameScene* host = GameScene::gameScene;
    return host ? dynamic_cast<GameMediator*>(host->getChildByTag(GameScene::kTagMediator)) : nullptr;
}

// A state of a house that has no record of its own (the dress-up presenting its dress) gets no calls.
HouseActivity* HouseActivity::running() {
    if (!HouseTable::find(GameScene::_houseIndex)) {
        return nullptr;
    }
    return dynamic_cast<HouseActivity*>(runningMediator());
}
