/*
 * Runs the menu bar through one entry, menuButton: the first unlocked call builds the toggle and
 * the optional next button, and later calls test a touch against them. The button sprites are
 * static, and a non-null homeMenuSprite is what counts as an open menu. Opening adds four buttons
 * that slide out of the toggle; closing slides them back and removes them 0.2 s later, so the menu
 * still counts as open until then. Pressing the next button locks the menu, then acts by the
 * house's record.
 */
#include "app/MenuLayer.h"

#include "state/CommonAssets.h"

#include <iterator>
#include <vector>

#include "app/ADManager.h"
#include "app/GameMediator.h"
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/HouseActivity.h"
#include "app/HouseHooks.h"
#include "app/HouseTable.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/layout/DesignSize.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "state/GameData.h"
#include "state/GameOther.h"

engine::Sprite* MenuLayer::XMenuSprite = nullptr;
engine::Sprite* MenuLayer::_XMenuSprite = nullptr;
engine::Sprite* MenuLayer::homeMenuSprite = nullptr;
engine::Sprite* MenuLayer::soundMenuSprite = nullptr;
engine::Sprite* MenuLayer::refreshMenuSprite = nullptr;
engine::Sprite* MenuLayer::photoMenuSprite = nullptr;
engine::Sprite* MenuLayer::backMenuSprite = nullptr;
engine::Sprite* MenuLayer::_backMenuSprite = nullptr;

namespace {

constexpr const char* kNextButtonPicture = "anniu2.png";
constexpr const char* kSoundOnPicture = "anniu5.png";
constexpr const char* kSoundOffPicture = "anniu6.png";

float smallScale() { return GameOther::getWindowSmallScale(); }

// A null button counts as missed, so the touch code can test buttons that do not exist at the
// moment, such as the next button in a house without one.
bool hits(engine::Sprite* button, const engine::Vec2& p) { return button && GameOther::getIsClickNode(button, p); }

void clickSound() { GameSoundManager::playEffect(kButtonup1Sound); }

}  // namespace

MenuLayer* MenuLayer::create() { return engine::createAutoreleased<MenuLayer>(); }

// Clears the shared pointers so that the new layer's first menuButton call finds no toggle and
// builds its own buttons. A pointer left by an earlier layer would make it skip the building.
MenuLayer::MenuLayer() : _winSize(engine::Director::getInstance()->getWinSize()) {
    XMenuSprite = nullptr;
    _XMenuSprite = nullptr;
    homeMenuSprite = nullptr;
    soundMenuSprite = nullptr;
    refreshMenuSprite = nullptr;
    photoMenuSprite = nullptr;
    backMenuSprite = nullptr;
    _backMenuSprite = nullptr;
}

bool MenuLayer::init() { return engine::Layer::init(); }

void MenuLayer::onExit() {
    // The buttons go with the layer; forget them so nobody reaches a removed sprite.
    engine::Sprite** buttons[] = {&XMenuSprite,       &_XMenuSprite,    &homeMenuSprite, &soundMenuSprite,
                                  &refreshMenuSprite, &photoMenuSprite, &backMenuSprite, &_backMenuSprite};
    for (engine::Sprite** button : buttons) {
        // A newer layer may already have put its own sprites in these shared pointers; the parent
        // check leaves those alone.
        if (*button && (*button)->getParent() == this) {
            *button = nullptr;
        }
    }
    engine::Layer::onExit();
}

// The layer claims no touch itself; touches reach the menu through menuButton.
bool MenuLayer::onTouchBegan(engine::Touch*, engine::Event*) { return false; }

// The order of checks matters. The lowered position is applied even while locked, but a locked
// menu neither builds nor reacts. The call that builds returns true without testing its touch, and
// nextButton counts only in that call.
bool MenuLayer::menuButton(engine::Touch* touch, bool close, bool nextButton, bool) {
    if (_isLowered) {
        setPositionY(GameScene::menuOffY);
        engine::log("menuButton %d:", static_cast<int>(GameScene::_houseIndex));
    }
    if (_isLocked) {
        return false;
    }
    if (!XMenuSprite) {
        buildButtons(nextButton);
        return true;
    }
    // Once the buttons exist, a call without a touch has nothing to test and must stop before the
    // location is read.
    if (!touch) {
        return false;
    }
    const engine::Vec2 p = touch->getLocation();
    // With close set, a touch anywhere closes an open menu without a click and counts as used. A
    // closed menu handles it as usual.
    if (close) {
        if (isOpen()) {
            closeMenuWith(false);
            return true;
        }
        return touchClosedMenu(p);
    }
    // The opened buttons are tested first. A miss goes on to touchClosedMenu, which also handles
    // the toggle of an open menu.
    if (isOpen() && touchOpenMenu(p)) {
        return true;
    }
    return touchClosedMenu(p);
}

// Positions are sprite centres, so half the scaled width plus 10 leaves a gap of 10 at the
// window's edge. A picture 100 wide at scale 0.5 gets x = 35 and spans 10 to 60. The top gap is 10
// design units converted to window height.
void MenuLayer::buildButtons(bool nextButton) {
    const float s = smallScale();
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    XMenuSprite = engine::Sprite::create("anniu3.png");
    const engine::Size toggle = XMenuSprite->getContentSize();
    const float y = _winSize.height - toggle.height * 0.5f * s - windowHeight * 10 / engine::kDesignSize.height;
    XMenuSprite->setPosition(toggle.width * 0.5f * s + 10, y);
    XMenuSprite->setScale(s);
    addChild(XMenuSprite);

    _XMenuSprite = engine::Sprite::create("anniu4.png");
    _XMenuSprite->setPosition(_XMenuSprite->getContentSize().width * 0.5f * s + 10, y);
    _XMenuSprite->setScale(s);
    _XMenuSprite->setVisible(false);
    addChild(_XMenuSprite);

    if (nextButton) {
        _backMenuSprite = engine::Sprite::create(kNextButtonPicture);
        // The scale must be set before the position, which reads it back to keep the gap of 10 at
        // the right edge.
        _backMenuSprite->setScale(s);
        _backMenuSprite->setPosition(
            _winSize.width - _backMenuSprite->getContentSize().width * 0.5f * _backMenuSprite->getScaleX() - 10, y);
        addChild(_backMenuSprite);
    }
}

bool MenuLayer::touchOpenMenu(const engine::Vec2& p) {
    if (hits(homeMenuSprite, p)) {
        onHome();
        return true;
    }
    if (hits(soundMenuSprite, p)) {
        onSound();
        return true;
    }
    if (hits(refreshMenuSprite, p)) {
        onRestart();
        return true;
    }
    if (hits(photoMenuSprite, p)) {
        onPhoto();
        return true;
    }
    if (hits(_backMenuSprite, p)) {
        _backMenuFunc(_backMenuSprite);
        closeMenu();
        return true;
    }
    return false;
}

// Serves the toggle in both states: it opens a closed menu and closes an open one, with a click
// either way. Off the toggle, only the next button can use the touch.
bool MenuLayer::touchClosedMenu(const engine::Vec2& p) {
    if (!hits(XMenuSprite, p) && !hits(_XMenuSprite, p)) {
        if (hits(_backMenuSprite, p)) {
            _backMenuFunc(_backMenuSprite);
            return true;
        }
        return false;
    }
    if (isOpen()) {
        closeMenuWith(true);
    } else {
        openMenu();
    }
    return true;
}

// Starts the button on the toggle, because MoveBy is relative to where the button stands. It
// overshoots and settles at the offset within one second.
engine::Sprite* MenuLayer::addOpenButton(const char* image, const engine::Vec2& offset) {
    engine::Sprite* button = engine::Sprite::create(image);
    button->setPosition(XMenuSprite->getPosition());
    button->setScale(GameOther::getWindwoHeightScale());
    addChild(button);
    button->runAction(engine::EaseElasticOut::create(engine::MoveBy::create(1, offset), 0.2f));
    return button;
}

void MenuLayer::openMenu() {
    if (HouseActivity* activity = HouseActivity::running()) {
        activity->menuOpened();
    }
    clickSound();
    XMenuSprite->setVisible(false);
    _XMenuSprite->setVisible(true);
    const float s = smallScale();
    const engine::Size size = XMenuSprite->getContentSize();
    // One button's scaled height plus a gap of 10. With a toggle 100 high and a scale of 0.5 the
    // step is 60, so sound, restart and photo end 60, 120 and 180 below the toggle.
    const float step = size.height * s + 10;
    homeMenuSprite = addOpenButton("anniu10.png", engine::Vec2(size.width * s + 10, 0));
    soundMenuSprite = addOpenButton(GameScene::isSound ? kSoundOnPicture : kSoundOffPicture, engine::Vec2(0, -step));
    refreshMenuSprite = addOpenButton("anniu7.png", engine::Vec2(0, -2 * step));
    photoMenuSprite = addOpenButton("anniu8.png", engine::Vec2(0, -3 * step));
}

// The check is needed because closeMenuWith uses the four buttons without testing them for null.
void MenuLayer::closeMenu() {
    if (isOpen()) {
        closeMenuWith(false);
    }
}

void MenuLayer::closeMenuWith(bool withSound) {
    if (HouseActivity* activity = HouseActivity::running()) {
        activity->menuClosed();
    }
    if (withSound) {
        clickSound();
    }
    XMenuSprite->setVisible(true);
    _XMenuSprite->setVisible(false);
    engine::Sprite* buttons[] = {homeMenuSprite, soundMenuSprite, refreshMenuSprite, photoMenuSprite};
    const engine::Vec2 home = XMenuSprite->getPosition();
    for (engine::Sprite* button : buttons) {
        // Ends a slide-out still under way, which would otherwise go on moving the button against
        // the way home.
        button->stopAllActions();
        button->runAction(engine::MoveTo::create(0.2f, home));
    }
    // When the last move ends the four buttons go; a menu opened again meanwhile keeps its own.
    // The buttons are held until then, so a second close before the first ends stays harmless.
    std::vector<engine::RefPtr<engine::Sprite>> closing(std::begin(buttons), std::end(buttons));
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2f), engine::CallFunc::create([closing] {
            engine::Sprite** members[] = {&homeMenuSprite, &soundMenuSprite, &refreshMenuSprite, &photoMenuSprite};
            for (size_t i = 0; i < closing.size(); ++i) {
                closing[i]->removeFromParent();
                // If onSound swaps its button during the closing, the pointer no longer matches
                // the captured sprite and is kept. The close that onSound itself starts then
                // removes the new button.
                if (*members[i] == closing[i].get()) {
                    *members[i] = nullptr;
                }
            }
        })));
}

void MenuLayer::onHome() {
    GameOther::clearEffect();
    clickSound();
    // Stops what runs on the layer itself, such as the delayed removal queued by closeMenuWith.
    stopAllActions();
    // Home leads to houseStreetReturn from every house but houseStreetReturn itself, which goes to
    // houseStreet.
    GameScene::setLoading(GameScene::gameScene,
                          GameScene::_houseIndex == houseStreetReturn ? houseStreet : houseStreetReturn,
                          kUsualLoadingDelay, false);
    GameSoundManager::stopAllEffect();
}

// Switches between silence and fixed volumes: 0.7 for effects and 0.4 for music. Earlier volumes
// are not remembered. The picture is chosen for the new state, before the flag is flipped.
void MenuLayer::onSound() {
    clickSound();
    const char* image = nullptr;
    if (GameScene::isSound) {
        GameOther::bgVolume = 0;
        GameOther::_volume = 0;
        image = kSoundOffPicture;
    } else {
        GameOther::_volume = 0.7f;
        GameOther::bgVolume = 0.4f;
        image = kSoundOnPicture;
    }
    GameSoundManager::setBGVolume(GameOther::bgVolume);
    GameSoundManager::setEffectVolume(GameOther::_volume);
    GameScene::isSound = !GameScene::isSound;
    engine::Sprite* replacement = engine::Sprite::create(image);
    replacement->setPosition(soundMenuSprite->getPosition());
    replacement->setScale(smallScale());
    addChild(replacement);
    soundMenuSprite->removeFromParent();
    soundMenuSprite = replacement;
    // Closing comes after the swap, so the replacement is among the buttons that slide home and
    // are removed.
    closeMenu();
}

// Restarting loads the current house again. In houseDressUpShow the button only closes the menu,
// and in houseDressUp the dress-up data is also set up afresh.
void MenuLayer::onRestart() {
    if (GameScene::_houseIndex != houseDressUpShow) {
        GameSoundManager::stopAllEffect();
        clickSound();
        GameOther::clearlistTouchingNode();
        GameScene::setLoading(GameScene::gameScene, GameScene::_houseIndex, kUsualLoadingDelay, false);
        GameSoundManager::stopAllEffect();
        if (GameScene::_houseIndex == houseDressUp) {
            GameData::getInstance()->initDressupData();
        }
    }
    closeMenu();
}

// The panel is added beside the game scene, under the same parent, and not to the menu. The hook
// may give no panel; the menu closes all the same.
void MenuLayer::onPhoto() {
    GameSoundManager::playEffect(kCameraSound);
    engine::Node* scene = GameScene::gameScene ? GameScene::gameScene->getParent() : nullptr;
    if (engine::Node* panel = tula::HouseHooks::createPrintScreen()) {
        panel->setTag(GameScene::kTagScreenshot);
        if (scene) {
            scene->addChild(panel);
        }
    }
    closeMenu();
}

// Dips to 0.9 and back, then shrinks to nothing, 0.45 s in all. The scale is restored only after
// the button is hidden, so that popInNextButton later reads the full size and not 0.
void MenuLayer::pressNextButtonEffect(engine::Sprite* button) {
    const float scale = button->getScaleX();
    button->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.125f, scale * 0.9f), engine::ScaleTo::create(0.125f, scale),
                                 engine::EaseBackIn::create(engine::ScaleTo::create(0.2f, 0)), engine::Hide::create(),
                                 engine::CallFunc::create([button, scale] { button->setScale(scale); })));
}

void MenuLayer::_backMenuFunc(engine::Node* button) {
    // Locks first, so menuButton refuses further touches and a second tap cannot start the action
    // again. The lock holds until unlock is called.
    _isLocked = true;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(button)) {
        pressNextButtonEffect(sprite);
    }
    clickSound();
    if (button && button->getParent()) {
        GameOther::create_particle(button->getParent(), "next.plist", button->getPosition(), smallScale() * 0.5f,
                                   kButtonclothesSound);
    }
    nextButtonByHouse();
}

void MenuLayer::nextButtonByHouse() {
    // A house outside the table gets the empty record, whose default action leads to
    // houseStreetReturn after 0.8 s.
    const NextButton next = HouseTable::recordOf(GameScene::_houseIndex).next;
    switch (next.action) {
        case NextButton::Action::leadTo:
            GameScene::setLoading(GameScene::gameScene, next.change.to, next.change.delay, false);
            break;
        case NextButton::Action::leadToWhenDone:
            leadToWhenDone(next.change);
            break;
        case NextButton::Action::askActivity:
            if (HouseActivity* activity = HouseActivity::running()) {
                activity->onNextButton();
            }
            break;
        // Only the delay of the change is used here. The wait runs as an action on this layer.
        case NextButton::Action::interstitialAfter:
            runAction(engine::Sequence::create(engine::DelayTime::create(next.change.delay),
                                               engine::CallFunc::create([] { ADManager::showCBInterstial(); })));
            break;
    }
}

// Done: scraps fall from the top of the activity's layout, praise, and on. Not yet: the menu takes touches again.
void MenuLayer::leadToWhenDone(const HouseChange& change) {
    HouseActivity* activity = HouseActivity::running();
    if (activity && activity->isWorkDone()) {
        GameMediator* mediator = HouseActivity::runningMediator();
        // Without a mediator or its layout only the falling scraps are left out; the praise and
        // the loading still follow.
        if (engine::Node* layout = mediator ? mediator->getReaderUINode() : nullptr) {
            const engine::Vec2 topMiddle(engine::kDesignSize.width / 2, engine::kDesignSize.height);
            GameOther::create_particle(layout, kFallingscrapEffect, topMiddle, 1, "");
        }
        GameSoundManager::playEffect(kPraise1Sound);
        GameScene::setLoading(GameScene::gameScene, change.to, change.delay, false);
        return;
    }
    // Undoes the lock set by _backMenuFunc. It comes before onNextButton, so whatever the activity
    // does to the lock in that call stands.
    unlock();
    if (activity) {
        activity->onNextButton();
    }
}

// Only a hidden button is popped in. During its 2 s wait it is already visible at scale 0, so a
// repeated call returns here and does not start a second sequence.
void MenuLayer::setBackMenuShowOrHide(bool show) {
    engine::Sprite* next = _backMenuSprite;
    if (!show || !next || next->isVisible()) {
        return;
    }
    next->setTexture(kNextButtonPicture);
    popInNextButton();
}

void MenuLayer::popInNextButton() {
    engine::Sprite* next = _backMenuSprite;
    if (!next) {
        return;
    }
    // The scale read here is the one the button grows back to, so the button must be at its
    // resting scale when this is called.
    const float scale = next->getScaleX();
    next->setScale(0);
    next->setVisible(true);
    // The sparkle starts at the middle of the button's right edge, in the button's own
    // coordinates, just before the growth of 0.3 s; the whole takes 2.3 s.
    next->runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::CallFunc::create([next] {
                                                 const engine::Size size = next->getContentSize();
                                                 GameOther::create_particle(
                                                     next, kButtonEffect, engine::Vec2(size.width, size.height * 0.5f),
                                                     smallScale() * 0.5f, "");
                                             }),
                                             engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, scale))));
}
