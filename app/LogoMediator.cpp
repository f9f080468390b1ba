/*
 * Runs the first house on a timer: init hides the banner, adds the unseen street and the splash,
 * and after 1.5 s asks the host for houseStreet with no delay.
 */
#include "app/LogoMediator.h"

#include <algorithm>

#include "app/ADManager.h"
#include "app/GameScene.h"
#include "app/HouseHooks.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"

LogoMediator* LogoMediator::create() { return engine::createAutoreleased<LogoMediator>(); }

bool LogoMediator::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    onRun();
    return true;
}

// The logo takes no touches, so it skips the touch listener of its base.
void LogoMediator::onEnter() { engine::Layer::onEnter(); }

void LogoMediator::onExit() { engine::Layer::onExit(); }

void LogoMediator::onRun() {
    ADManager::hideBanner();
    // The hook may give no street; the splash and the timer then run without it.
    if (engine::Node* street = tula::HouseHooks::createHiddenStreet()) {
        street->setVisible(false);
        addChild(street);
    }
    addSplash();
    runAction(engine::Sequence::create(engine::DelayTime::create(kSplashTime),
                                       engine::CallFunc::create([this] { endCallBack(); })));
}

// "Default.png" covers the whole window, cropped where the shapes differ.
void LogoMediator::addSplash() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* splash = engine::Sprite::create("Default.png");
    const engine::Size image = splash->getContentSize();
    if (image.width > 0 && image.height > 0) {
        // The larger ratio fills both directions: a 500 x 500 image in a 1000 x 500 window gets
        // max(2, 1) = 2 and loses 250 at the top and at the bottom. The test above keeps an empty
        // image from dividing by zero.
        splash->setScale(std::max(win.width / image.width, win.height / image.height));
    }
    splash->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(splash);
}

void LogoMediator::endCallBack() { GameScene::setLoading(GameScene::gameScene, houseStreet, 0, true); }
