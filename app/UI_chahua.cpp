/*
 * Drops a story card in from above the window, plays its voice, and lifts it out on a tap or after
 * a timeout. onRun() builds the card and queues that sequence; closeUI() sends the card away and
 * schedules update(), which removes the layer and may start the house's activity. _isCanClose is
 * true only between the card's landing and its leaving, so closing starts once.
 */
#include "app/UI_chahua.h"

#include "app/GameReaderManager.h"
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/HouseActivity.h"
#include "app/HouseTable.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "state/GameOther.h"

using namespace engine;

UI_chahua* UI_chahua::create() { return createAutoreleased<UI_chahua>(); }

bool UI_chahua::init() { return GameMediator::init(); }

void UI_chahua::onEnter() {
    onRun();
    GameMediator::onEnter();
}

Vec2 UI_chahua::aboveTopEdge() const {
    const float winHeight = Director::getInstance()->getWinSize().height;
    return Vec2(_cardNode->getPositionX(),
                winHeight + _cardNode->getContentSize().height * 0.5f * _cardNode->getScaleY());
}

void UI_chahua::onRun() {
    _isCanClose = false;
    GameScene::setBlackBgLayer(this);
    _cardNode = GameReaderManager::getNodeReaderFile("juqingka.csb", LayoutAlign::center, ScaleRule::smallScale);
    addChild(_cardNode);
    // The centred place has to be read before the card is moved off screen, as it is the target of
    // the drop.
    const Vec2 home = _cardNode->getPosition();
    _cardNode->setPosition(aboveTopEdge());
    const StoryCard& card = HouseTable::recordOf(GameScene::_houseIndex).storyCard;
    const std::string voice = card.voice ? card.voice : "";
    // The card waits 2 s and drops for 1 s, so voice and taps begin at 3 s and the automatic close
    // comes at 8 s. After an earlier tap, that last call finds _isCanClose false and returns.
    _cardNode->runAction(Sequence::create(DelayTime::create(2), EaseBackOut::create(MoveTo::create(1, home)),
                                          CallFunc::create([this, voice] {
                                              _isCanClose = true;
                                              if (!voice.empty()) {
                                                  GameSoundManager::playEffect(voice);
                                              }
                                          }),
                                          DelayTime::create(5), CallFunc::create([this] { closeUI(); })));
    showHousePanel();
}

void UI_chahua::showHousePanel() {
    const StoryCard& card = HouseTable::recordOf(GameScene::_houseIndex).storyCard;
    // A null voice marks a house without a story card; the layout still drops in, but no house
    // panel is revealed.
    if (!card.voice) {
        return;
    }
    Node* panel = GameReaderManager::getNodeFromParent(_cardNode, card.panel);
    if (!panel) {
        return;
    }
    panel->setVisible(true);
    if (Node* middle = GameReaderManager::getNodeFromParent(panel, "middle")) {
        const auto& children = middle->getChildren();
        // The table's index is checked against the loaded layout, so a layout with fewer children
        // just shows none of them.
        if (card.middleChild < static_cast<int>(children.size())) {
            children[card.middleChild]->setVisible(true);
        }
    }
    Node* front = GameReaderManager::getNodeFromParent(panel, "qianceng_juqingka");
    GameOther::create_skeleton(panel, "jvqingka02", "daiji", front ? front->getPosition() : Vec2::ZERO, true);
}

void UI_chahua::closeUI() {
    logText("closeUI 127");
    if (!_isCanClose) {
        return;
    }
    _isCanClose = false;
    _cardNode->runAction(EaseBackIn::create(MoveTo::create(1, aboveTopEdge())));
    GameScene::removeBlackBgLayer();
    // The 1 s delay matches the lift, so the layer is removed when the card has left the window.
    scheduleOnce([this](float dt) { update(dt); }, 1, "update");
}

void UI_chahua::closeUpdate(float) { closeUI(); }

void UI_chahua::update(float) {
    logText("update 110");
    // The house of now: one left during the card starts nothing.
    const StoryCard& card = HouseTable::recordOf(GameScene::_houseIndex).storyCard;
    const bool starts = card.voice && card.startsActivity;
    // removeFromParent() may drop the last reference; this extra one keeps the object alive until
    // release(), the last thing done here.
    retain();
    removeFromParent();
    // The activity is looked up after the card is off the scene, and initUI() runs only if one is
    // running.
    HouseActivity* activity = starts ? HouseActivity::running() : nullptr;
    if (activity) {
        activity->initUI();
    }
    release();
}

bool UI_chahua::onTouchBegan(Touch*, Event*) {
    // Taps during the wait and the drop are claimed without effect, so the story cannot be skipped
    // before it lands.
    if (_isCanClose) {
        closeUI();
    }
    return true;
}
