// The pieces of other folders that the scene host, the logo, the menu and the ad bridge build or call:
// the layers of a house, the hidden street, the screenshot panel and the item lists' reward badges.
// What a house's own activity answers is in HouseActivity; what a house is, in its HouseRecord.
#pragma once

#include "app/HouseType.h"

namespace engine {
class Node;
}

class GameMediator;
class HouseActivity;

namespace tula {
namespace HouseHooks {

// One page for the houses whose record says so (button mediators only).
void setPageCountOne(GameMediator* mediator);
// The current item-list type of the drag-and-drop mediator (-1: none).
void setCurrentListType(int listType);
// The house background (tag 1110), a fresh effect layer (tag 1114) and the story card (tag 1116).
engine::Node* createBackground(houseType house);
engine::Node* createFreshEffectLayer();
engine::Node* createStoryCard();
// The street the logo builds unseen during the splash.
engine::Node* createHiddenStreet();
// The screenshot panel the menu's photo button opens.
engine::Node* createPrintScreen();
// The open item list refreshes its reward badges (for DropMediator::_curListType); nothing while the
// game has no item list.
void refreshListRewardIcons();
// The running button mediator as a house activity, or null.
HouseActivity* runningButtonActivity();

}  // namespace HouseHooks
}  // namespace tula
