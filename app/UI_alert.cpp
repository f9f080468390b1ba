/*
 * Shows one popup whose content depends on a type number, and closes it by a tap, the OK button or
 * a timer. Callers set the static type, and lockLevel if needed, before create(); init() copies
 * both, loads the layout and has pauseShowOrOut(true) reveal the nodes for that type. Closing goes
 * through pauseShowOrOut(false) to close(), with _isTouchable cleared first so that it happens
 * once. A closed treasure popup is followed by the prop explanation, where update() keeps a
 * compass needle turned to its target.
 */
#include "app/UI_alert.h"

#include "state/CommonAssets.h"

#include <cmath>
#include <string>

#include "app/GameReaderManager.h"
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "state/CircleMoveAct.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"

using namespace engine;

namespace {
constexpr double kPopDuration = 0.5;
constexpr float kRadiansToDegrees = 57.29578f;
constexpr int kHighestLevel = 5;

}  // namespace

int UI_alert::type = 0;
int UI_alert::lockLevel = 0;

UI_alert* UI_alert::create() { return createAutoreleased<UI_alert>(); }

UI_alert* UI_alert::createLevelLock(int level) {
    type = kMessage;
    // init() reads the level inside create(), so it is set before and cleared right after;
    // otherwise a later plain message would show this level too. type is not restored and stays
    // kMessage.
    lockLevel = level;
    UI_alert* popup = create();
    lockLevel = 0;
    GameSoundManager::playEffect("dressup.mp3");
    return popup;
}

int UI_alert::levelOfBadge(const std::string& picture) {
    if (picture.size() < 3 || picture.compare(0, 2, "lv") != 0) {
        return 0;
    }
    // Only one digit is read: "lv5" gives 5, "lv12" gives 1, and "lv7" gives 0 because it is above
    // the highest level.
    const int level = picture[2] - '0';
    return level >= 1 && level <= kHighestLevel ? level : 0;
}

bool UI_alert::init() {
    if (!Layer::init()) {
        return false;
    }
    // Copied because the statics may be changed for another popup while this one is still open.
    _type = type;
    _lockLevel = lockLevel;
    _alertNode = GameReaderManager::getNodeReaderFile(kAlertLayout, LayoutAlign::center, ScaleRule::smallScale);
    addChild(_alertNode);
    _isTouchable = true;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // The treasure popup, type 0, falls outside this range and appears after 1.5 seconds; the
    // named types from 1 to 5 appear at once.
    if (_type >= 1 && _type <= 5) {
        pauseShowOrOut(true);
    } else {
        runAction(Sequence::create(DelayTime::create(1.5), CallFunc::create([this] { pauseShowOrOut(true); })));
    }
    scheduleUpdate();
    GameSoundManager::playEffect("UIIn.mp3");
    return true;
}

void UI_alert::onExit() {
    // close() sets this as well; here it also covers a popup that leaves the scene in some other
    // way, so the maze does not stay deaf to touches.
    handOvers().mazeTakesTouches = true;
    Layer::onExit();
}

Node* UI_alert::find(const char* name) const { return _alertNode->findDescendantByName(name); }

// Grows a node from nothing to scale 1, slightly overshooting on the way. A null node is ignored,
// so callers can pass a lookup result straight in.
void UI_alert::popIn(Node* node) {
    if (!node) {
        return;
    }
    node->setScale(0);
    node->setVisible(true);
    node->runAction(EaseBackOut::create(ScaleTo::create(kPopDuration, 1)));
}

void UI_alert::popInLater(Node* node, double delay) {
    if (!node) {
        return;
    }
    // Scale 0 keeps the node unseen during the delay, although it is already set visible.
    node->setScale(0);
    node->setVisible(true);
    node->runAction(Sequence::create(DelayTime::create(delay), EaseBackOut::create(ScaleTo::create(kPopDuration, 1))));
}

void UI_alert::pauseShowOrOut(bool show) {
    if (!show) {
        close();
        return;
    }
    switch (_type) {
        case kTreasure:
            showTreasure();
            break;
        case kPropExplanation:
            showPropExplanation();
            break;
        case kMessage:
            showMessage();
            break;
        case kFruitHint2:
            showFruitHint("tishi_fruit2_migong");
            break;
        case kFruitHint:
            showFruitHint("tishi_fruit_migong");
            break;
        default:
            break;
    }
}

void UI_alert::showTreasure() {
    Node* chest = find("kaibaoxiang");
    popIn(chest);
    if (chest) {
        if (Node* glow = chest->findDescendantByName("baoxiangguangmang")) {
            glow->setVisible(true);
            glow->runAction(RepeatForever::create(RotateBy::create(2, 360)));
        }
        if (Node* compass = chest->findDescendantByName("zhinanzhen")) {
            compass->setVisible(true);
        }
    }
    // The chest closes by itself after 2 seconds. If a tap came first, _isTouchable is already
    // false and this does nothing; a second close() would queue a second prop explanation.
    runAction(Sequence::create(DelayTime::create(2), CallFunc::create([this] {
                                   if (_isTouchable) {
                                       _isTouchable = false;
                                       pauseShowOrOut(false);
                                   }
                               })));
}

void UI_alert::showPropExplanation() {
    if (Node* tip = find("daojutishi")) {
        // The tip stays hidden for the first second and then pops in. The waits below start now
        // too, not when the tip appears, so their 8 seconds end about 7 seconds after it starts to
        // show.
        tip->setVisible(false);
        tip->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this, tip] {
                                            popIn(tip);
                                            GameSoundManager::playEffect("tishi_leida.mp3");
                                        })));
        if (Node* radar = tip->findDescendantByName("tishi_leida_migong")) {
            radar->runAction(Sequence::create(DelayTime::create(8), FadeOut::create(0.3)));
        }
        if (Node* compassTip = tip->findDescendantByName("tishi_zhinanzhen_migong")) {
            // The compass tip starts transparent and takes over as the radar tip fades out at 8
            // seconds, with its own sound.
            compassTip->setOpacity(0);
            compassTip->runAction(Sequence::create(
                DelayTime::create(8), CallFunc::create([] { GameSoundManager::playEffect("tishi_zhinanzhen.mp3"); }),
                FadeIn::create(0.5)));
        }
    }
    Node* explanation = find("daojushuoming");
    popIn(explanation);
    if (!explanation) {
        return;
    }
    if (Node* compass = explanation->findDescendantByName("zhinanzhen")) {
        circleCompass(compass);
    }
    decorate("xingxingdonghua", "zhuangshi_xing");
    decorate("xindonghua", "zhuangshi_xin");
}

// Sets the dial and the needle circling, and stores the needle and its target for leida(), which
// does nothing until both are known.
void UI_alert::circleCompass(Node* compass) {
    _needleNode = compass->findDescendantByName("zhen_zhinanzhen");
    _targetNode = find("pingguo_daojushuoming");
    Node* centreNode = find("tuceng_daojushuoming");
    const Vec2 centre = centreNode ? centreNode->getPosition() : Vec2::ZERO;
    CircleMoveAct* circle = CircleMoveAct::create(60, centre, 0, 7200);
    for (Node* part : {compass->findDescendantByName("biaopan_zhinanzhen"), _needleNode}) {
        if (part) {
            // An action can drive only one node, so each part gets its own clone; equal clones
            // keep dial and needle moving together.
            part->runAction(RepeatForever::create(circle->clone()));
        }
    }
}

void UI_alert::decorate(const char* holder, const char* skeletonName) {
    Node* parent = find(holder);
    if (!parent) {
        return;
    }
    SpineNode* skeleton = GameOther::create_skeleton(parent, skeletonName, "donghua", Vec2::ZERO, true);
    // Played without looping, so that the listener can choose what follows each time an animation
    // ends: "donghua" on a draw of 0, otherwise "daiji".
    skeleton->setAnimation(0, "donghua", false);
    skeleton->setCompleteListener([skeleton](engine::TrackEntry*) {
        skeleton->setAnimation(0, randomInt(0, 5) == 0 ? "donghua" : "daiji", false);
    });
}

void UI_alert::showMessage() {
    Node* dialog = find("duihuakuang");
    popIn(dialog);
    if (dialog) {
        showLockLevel(dialog);
        // The delay equals the dialog's own pop time, so the button starts to grow when the dialog
        // has reached full size.
        popInLater(dialog->findDescendantByName("ok_qiesongzi"), kPopDuration);
    }
}

void UI_alert::showLockLevel(Node* dialog) {
    auto* level = dynamic_cast<Sprite*>(dialog->findDescendantByName("dengji_duihuakuang"));
    if (!level) {
        return;
    }
    // Level 3 shows "alertlock_level3.png". Any level outside 1 to 5, including the default 0,
    // hides the level sprite.
    const bool known = _lockLevel >= 1 && _lockLevel <= kHighestLevel;
    level->setVisible(known);
    if (known) {
        level->setTexture("alertlock_level" + std::to_string(_lockLevel) + ".png");
    }
}

// Both fruit hints share one panel; `hint` names the child that pops in once the panel is open.
void UI_alert::showFruitHint(const char* hint) {
    Node* panel = find("hometishi");
    popIn(panel);
    if (panel) {
        popInLater(panel->findDescendantByName(hint), kPopDuration);
    }
}

void UI_alert::update(float) { leida(); }

void UI_alert::leida() {
    if (!_needleNode || !_targetNode) {
        return;
    }
    const Vec2 needle = _needleNode->getWorldPosition();
    const Vec2 target = _targetNode->getWorldPosition();
    // Rotation counts clockwise while y grows upward, hence the swapped y difference: a target 10
    // right of and 10 above the needle gives atan2(-10, 10), or -45 degrees. World positions are
    // used so that the two nodes need not share a parent.
    _needleNode->setRotation(std::atan2(needle.y - target.y, target.x - needle.x) * kRadiansToDegrees);
}

// Returns true in every case, also while closing, so the swallowing listener lets no touch through
// to what lies below.
bool UI_alert::onTouchBegan(Touch* touch, Event*) {
    if (!_isTouchable) {
        return true;
    }
    // A message closes only by its OK button; a tap elsewhere is taken without effect.
    if (_type == kMessage) {
        Node* ok = find("ok_qiesongzi");
        if (ok && GameOther::getIsClickNode(ok, touch->getLocation(), false, false)) {
            GameSoundManager::playEffect(kButtonup1Sound);
            _isTouchable = false;
            pauseShowOrOut(false);
        }
        return true;
    }
    if (find("duihuakuang_migong") || find("daojushuoming")) {
        GameSoundManager::playEffect("UIOut.mp3");
        _isTouchable = false;
        pauseShowOrOut(false);
    }
    return true;
}

void UI_alert::close() {
    _alertNode->stopAllActions();
    _alertNode->runAction(
        Sequence::create(EaseBackIn::create(ScaleTo::create(kPopDuration, 0)), CallFunc::create([this] {
                             handOvers().mazeTakesTouches = true;
                             removeFromParent();
                         })));
    // The follow-up runs on the scene host because this popup is removed when its shrinking ends,
    // and its own actions would go with it. The type is set just before create(), in case it has
    // changed during the wait.
    if (_type == kTreasure && GameScene::gameScene) {
        GameScene* host = GameScene::gameScene;
        host->runAction(Sequence::create(DelayTime::create(kPopDuration), CallFunc::create([host] {
                                             UI_alert::type = kPropExplanation;
                                             host->addChild(UI_alert::create(), kChainedZOrder);
                                         })));
    }
}
