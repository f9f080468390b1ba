#include "app/HouseHooks.h"

#include "app/LayoutOnlyMediator.h"

namespace tula {
namespace HouseHooks {

GameMediator* createMediator(houseType) { return LayoutOnlyMediator::create(); }

void setPageCountOne(GameMediator*) {}

void setCurrentListType(int) {}

engine::Node* createBackground(houseType) { return nullptr; }

engine::Node* createFreshEffectLayer() { return nullptr; }

engine::Node* createStoryCard() { return nullptr; }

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
