/*
 * Keeps the choice of concrete mediator and layer classes behind free functions that return base
 * pointers. No state lives here: the list type and the effect layer's instance are statics of the
 * classes that use them.
 */
#include "app/HouseHooks.h"

#include "app/GameBGLayer.h"
#include "app/GameEffectLayer.h"
#include "app/LayoutOnlyMediator.h"
#include "app/LogoMediator.h"
#include "app/UI_chahua.h"
#include "mediators/ButtonMediator.h"
#include "street/StreetMediator.h"

namespace tula {
namespace HouseHooks {

// Both street values share one mediator class; a house without a case falls to LayoutOnlyMediator.
GameMediator* createMediator(houseType house) {
    switch (house) {
        case houseLogo:
            return LogoMediator::create();
        case houseStreet:
        case houseStreetReturn:
            return StreetMediator::create();
        default:
            return LayoutOnlyMediator::create();
    }
}

// A null mediator, or one that is not a ButtonMediator, fails the cast and is left as it is.
void setPageCountOne(GameMediator* mediator) {
    if (auto* activity = dynamic_cast<ButtonMediator*>(mediator)) {
        activity->setPageMaxNum(1);
    }
}

void setCurrentListType(int listType) { DropMediator::_curListType = listType; }

engine::Node* createBackground(houseType house) { return GameBGLayer::create(house); }

// Each house gets its own layer; the old one goes with the old house.
engine::Node* createFreshEffectLayer() {
    // Must come before getInstance, which could otherwise hand back the previous house's layer.
    // This only forgets the pointer; it deletes nothing.
    GameEffectLayer::_s_instance = nullptr;
    return GameEffectLayer::getInstance();
}

engine::Node* createStoryCard() { return UI_chahua::create(); }

void startActivity(houseType) {}

engine::Node* createHiddenStreet() { return StreetMediator::create(); }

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
