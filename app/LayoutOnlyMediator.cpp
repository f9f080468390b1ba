/*
 * Offers a touch to the menu bar twice: first to press a button, then, if it was not used, to fold
 * an open menu, leaving that touch unclaimed.
 */
#include "app/LayoutOnlyMediator.h"

#include "app/GameScene.h"
#include "app/MenuLayer.h"

LayoutOnlyMediator* LayoutOnlyMediator::create() { return engine::createAutoreleased<LayoutOnlyMediator>(); }

bool LayoutOnlyMediator::onTouchBegan(engine::Touch* touch, engine::Event*) {
    GameScene* host = GameScene::gameScene;
    if (!host || !host->_menuLayer) {
        return false;
    }
    if (host->_menuLayer->menuButton(touch, false, host->_menuNextButton, host->_menuBackButton)) {
        return true;
    }
    host->_menuLayer->menuButton(touch, true, true, true);
    return false;
}
