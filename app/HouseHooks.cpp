#include "app/HouseHooks.h"

#include "app/LayoutOnlyMediator.h"
#include "app/UI_chahua.h"
#include "street/StreetMediator.h"

namespace tula {
namespace HouseHooks {

GameMediator* createMediator(houseType house) {
    switch (house) {
        case houseStreet:
        case houseStreetReturn:
            return StreetMediator::create();
        default:
            return LayoutOnlyMediator::create();
    }
}

void setPageCountOne(GameMediator*) {}

void setCurrentListType(int) {}

engine::Node* createBackground(houseType) { return nullptr; }

engine::Node* createFreshEffectLayer() { return nullptr; }

engine::Node* createStoryCard() { return UI_chahua::create(); }

void startActivity(houseType) {}

engine::Node* createPrintScreen() { return nullptr; }

void rewardVideoReady(houseType) {}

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
