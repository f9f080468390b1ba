/*
 * Small entry points that create particular layers or adjust particular mediators and give back
 * base or activity pointers, so that a caller needs none of the concrete types included here.
 */
#include "app/HouseHooks.h"

#include "app/GameBGLayer.h"
#include "app/GameEffectLayer.h"
#include "app/HouseActivity.h"
#include "app/PrintScreen.h"
#include "app/UI_chahua.h"
#include "mediators/ButtonMediator.h"
#include "mediators/UI_List.h"
#include "street/StreetMediator.h"

namespace tula {
namespace HouseHooks {

void setPageCountOne(GameMediator* mediator) {
    // The cast lets a null mediator, or one of another kind, pass without effect.
    if (auto* activity = dynamic_cast<ButtonMediator*>(mediator)) {
        activity->setPageMaxNum(1);
    }
}

void setCurrentListType(int listType) { DropMediator::_curListType = listType; }

engine::Node* createBackground(houseType house) { return GameBGLayer::create(house); }

// Each house gets its own layer; the old one goes with the old house.
engine::Node* createFreshEffectLayer() {
    // Cleared before the call, so getInstance cannot hand back the previous house's layer through
    // this pointer.
    GameEffectLayer::_s_instance = nullptr;
    return GameEffectLayer::getInstance();
}

engine::Node* createStoryCard() { return UI_chahua::create(); }

engine::Node* createHiddenStreet() { return StreetMediator::create(); }

engine::Node* createPrintScreen() { return PrintScreen::create(); }

void refreshListRewardIcons() {
    if (UI_List::listInstance) {
        UI_List::listInstance->listRewardIconRefresh();
    }
}

// Null when nothing runs or the running mediator is no HouseActivity.
HouseActivity* runningButtonActivity() { return dynamic_cast<HouseActivity*>(ButtonMediator::instance); }

}  // namespace HouseHooks
}  // namespace tula
