// Where the shell reaches into houses and overlays built elsewhere; each hook is wired as its Part lands.
#pragma once

#include "app/HouseType.h"

namespace engine {
class Node;
}

class GameMediator;

namespace tula {
namespace HouseHooks {

// The house's mediator; houses not wired yet get a mediator that shows the layout and the menu.
GameMediator* createMediator(houseType house);
// One page for the houses whose table row says so (button mediators only).
void setPageCountOne(GameMediator* mediator);
// The current item-list type of the drag-and-drop mediator (-1: none).
void setCurrentListType(int listType);
// The house background (tag 1110), the effect layer (tag 1114) and the story card (tag 1116); null when not wired.
engine::Node* createBackground(houseType house);
engine::Node* createFreshEffectLayer();
engine::Node* createStoryCard();
// The street the logo builds unseen during the splash; null until the street is wired.
engine::Node* createHiddenStreet();
// The screenshot panel the menu's photo button opens; null when not wired.
engine::Node* createPrintScreen();
// The open item list refreshes its reward badges (for DropMediator::_curListType).
void refreshListRewardIcons();
// The running activity marks its still-locked items (the spa and the corset lacing).
void addRewardIcons(houseType house);
// Starts the activity of a house once its story card has gone.
void startActivity(houseType house);

// The menu bar's calls into the dress-up and the activities.
void dressUpButtonsHide();
void dressUpButtonsShow();
void dressbackMenu();
void corsetDecorBoxOut();
bool tableIsFinished();
engine::Node* tableLayoutNode();
void tableDeskInAndOut();
void spaShowResult();
void dwarfsShowResult();

}  // namespace HouseHooks
}  // namespace tula
