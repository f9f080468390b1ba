#include "app/HouseHooks.h"

#include "app/GameBGLayer.h"
#include "app/GameEffectLayer.h"
#include "app/LayoutOnlyMediator.h"
#include "app/LogoMediator.h"
#include "mediators/ButtonMediator.h"

namespace tula {
namespace HouseHooks {

GameMediator* createMediator(houseType house) {
    if (house == houseLogo) {
        return LogoMediator::create();
    }
    return LayoutOnlyMediator::create();
}

void setPageCountOne(GameMediator* mediator) {
    if (auto* activity = dynamic_cast<ButtonMediator*>(mediator)) {
        activity->setPageMaxNum(1);
    }
}

void setCurrentListType(int listType) { DropMediator::_curListType = listType; }

engine::Node* createBackground(houseType house) { return GameBGLayer::create(house); }

// Each house gets its own layer; the old one goes with the old house.
engine::Node* createFreshEffectLayer() {
    GameEffectLayer::_s_instance = nullptr;
    return GameEffectLayer::getInstance();
}

engine::Node* createStoryCard() { return nullptr; }

engine::Node* createHiddenStreet() { return nullptr; }

engine::Node* createPrintScreen() { return nullptr; }

void refreshListRewardIcons() {}

void addRewardIcons(houseType) {}

void dressUpButtonsHide() {}
void dressUpButtonsShow() {}
void dressbackMenu() {}
void corsetDecorBoxOut() {}
bool tableIsFinished() { return false; }
engine::Node* tableLayoutNode() { return nullptr; }
void tableDeskInAndOut() {}
void spaShowResult() {}
void dwarfsShowResult() {}

}  // namespace HouseHooks
}  // namespace tula
