/*
 * Sets up the spa, moves its shelf and routes each touch to a bubble, bottle, tool or hairstyle. A
 * bottle dragged onto the foam pours shampoo, after which a bare finger rubs the foam up; the
 * shower then thins it, the dryer fades the water drops, and the shelf returns with the
 * hairstyles. Progress lives in the opacity of the foam and drops nodes, the alpha of the
 * skeleton's water slots, _foamLevel and _canScrub. onRun has to come before any touch, because
 * the handlers use _princess without a check.
 */
#include "games/casual/UI_spa.h"

#include <algorithm>

#include "app/ADManager.h"
#include "app/GameReaderManager.h"
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/MenuLayer.h"
#include "app/UI_alert.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/layout/DesignSize.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Slot.h"
#include "games/casual/SpaAssets.h"
#include "state/CommonAssets.h"
#include "state/DesignPoints.h"
#include "state/GameData.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"

namespace {

constexpr float kShelfSlide = 0.5f;
constexpr float kMixDuration = 0.2f;
constexpr float kNextButtonPop = 0.5f;
constexpr float kDressUpDelay = 2.0f;
// The player's level above which the last hairstyle is free.
constexpr int kHairLevelLock = 4;
// The game state's flag list of unlocked hairstyles.
constexpr int kHairFlagList = 3;
constexpr int kWaterSlotCount = 5;

const char* const kAnimations[] = {"daiji", "donghua1", "donghua2"};
// The order is part of the data: these hairs take reward numbers 0 to 2 and the bottles below take
// 3 and 4, and _hairRewardMap relies on it.
const char* const kLockableHairs[] = {"list_hair2_spa", "list_hair4_spa", "list_hair5_spa"};
const char* const kLockableBottles[] = {"bottle3_spa", "bottle6_spa"};

bool startsWithShadowMark(const std::string& name) { return !name.empty() && name[0] == '_'; }

}  // namespace

UI_spa* UI_spa::create() { return engine::createAutoreleased<UI_spa>(); }

UI_spa::~UI_spa() {
    // A bubble still rising must not call back into a gone activity.
    for (const engine::RefPtr<engine::Sprite>& bubble : _bubbles) {
        // The list holds its own reference to each bubble, so the pointers are still valid here
        // even if the layout has dropped them.
        bubble->stopAllActions();
    }
}

void UI_spa::onEnter() {
    onRun();
    ButtonMediator::onEnter();
}

void UI_spa::onRun() {
    ButtonMediator::instance = this;
    _canScrub = false;
    _foamLevel = 0;
    // Turns a hair's reward number into its place in the flag list: 0 is list_hair2_spa at place
    // 1, 1 is list_hair4_spa at place 3, 2 is list_hair5_spa at place 4. A change to
    // kLockableHairs needs the same change here.
    _hairRewardMap = {1, 3, 4};

    engine::Node* shelfLayout =
        GameReaderManager::getNodeReaderFile("spa_ui.csb", LayoutAlign::rightCenter, ScaleRule::smallScale);
    addChild(shelfLayout);
    _panel = shelfLayout->getChildByName("right_center");
    if (_panel) {
        // Read before any slide has moved the panel, since every later slide takes this as the
        // resting place. The panel stays hidden until initUI slides it in.
        _panelHome = _panel->getPosition();
        _panel->setVisible(false);
        _bottles = _panel->getChildByName("bottle");
        _hairs = _panel->getChildByName("hair");
    }

    engine::Node* root = getReaderUINode();
    _princess = GameOther::create_skeleton(root, "SPA", "daiji", kDesignCentre, true);
    _princess->setSkin("pifu1");
    _princess->setSlotsToSetupPose();
    _princess->setLocalZOrder(-1);
    for (const char* from : kAnimations) {
        for (const char* to : kAnimations) {
            // Comparing the pointers is enough because both loops walk the same array. Three
            // animations give six blended changes.
            if (from != to) {
                _princess->setMix(from, to, kMixDuration);
            }
        }
    }
    _waterSlots.clear();
    for (int i = 1; i <= kWaterSlotCount; ++i) {
        // A slot the skeleton lacks is skipped, so the list may hold fewer than five. Alpha 0
        // means dry hair, from which the shower counts up.
        if (engine::Slot* slot = _princess->findSlot("shui" + std::to_string(i))) {
            slot->color.a = 0;
            _waterSlots.push_back(slot);
        }
    }

    if (engine::Node* foam = layoutChild("paomo_spa")) {
        // Transparent but visible: from here on the opacity alone shows the progress, raised by
        // rub and lowered by rinse.
        foam->setOpacity(0);
        foam->setVisible(true);
    }
    engine::Node* lastHair = _hairs ? _hairs->getChildByName("list_hair6_spa") : nullptr;
    if (lastHair && !lastHair->getChildren().empty()) {
        // The first child is the lock picture, and touchHairStyle later reads its visibility as
        // the lock itself. Level 4 still shows it, level 5 does not.
        lastHair->getChildren().front()->setVisible(GameData::getInstance()->level <= kHairLevelLock);
    }

    if (MenuLayer::_backMenuSprite) {
        // This button leads on to the next house, so it stays away until applyHairStyle has
        // dressed a first style.
        MenuLayer::_backMenuSprite->setVisible(false);
    }
    // The nodes must be listed first, because addRewardIcon walks that list to place the locks.
    initRewardNode();
    addRewardIcon();
}

void UI_spa::initUI() { jiaziMoveInOrOut(true); }

void UI_spa::show_result() {
    jiaziMoveInOrOut(false);
    GameScene::setLoading(GameScene::gameScene, houseDressUp, kDressUpDelay, false);
}

// Shelf ----------------------------------------------------------------------------------------------

void UI_spa::jiaziMoveInOrOut(bool in) {
    if (!_panel) {
        return;
    }
    const float width = _panel->getContentSize().width * _panel->getScaleX();
    // Drops a slide that is still running, so that two moves never pull at the panel's position
    // together.
    _panel->stopAllActions();
    if (in) {
        // Starts half a panel width beyond the right edge, then eases back to the resting place.
        _panel->setPositionX(width / 2 + engine::kDesignSize.width * GameOther::getWindwoWidthScale());
        _panel->setVisible(true);
        _panel->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kShelfSlide, _panelHome)));
        return;
    }
    engine::Node* panel = _panel;
    const engine::Vec2 home = _panelHome;
    // Leaves by one full width, hides, and only then jumps home: with home at x 900 and a width of
    // 300 it runs to 1200, vanishes and is put back at 900. Jumping before hiding would show it
    // again at its resting place.
    _panel->runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::MoveTo::create(kShelfSlide, engine::Vec2(home.x + width, home.y))),
        engine::Hide::create(), engine::CallFunc::create([panel, home] { panel->setPosition(home); })));
}

// A running slide counts as an action, so bottles and hairs can't be hit while the shelf moves or
// is hidden.
bool UI_spa::shelfTakesTouches() const {
    return _panel && _panel->isVisible() && _panel->getNumberOfRunningActions() == 0;
}

// Reward locks ---------------------------------------------------------------------------------------

void UI_spa::initRewardNode() {
    GameData* data = GameData::getInstance();
    // GameData is shared, and a node's place in this list is its reward number, so entries left in
    // it would shift the numbers.
    data->rewardLockVector.clear();
    data->rewardNodeVector.clear();
    for (const char* name : kLockableHairs) {
        // A missing node is stored as null instead of being skipped, which keeps the numbers of
        // those after it.
        data->rewardNodeVector.emplace_back(_hairs ? _hairs->getChildByName(name) : nullptr);
    }
    for (const char* name : kLockableBottles) {
        data->rewardNodeVector.emplace_back(_bottles ? _bottles->getChildByName(name) : nullptr);
    }
}

void UI_spa::addRewardIcon() {
    GameData* data = GameData::getInstance();
    const GameData::BoolList freed = data->gethuazhuangADVector();
    for (size_t k = 0; k < data->rewardNodeVector.size(); ++k) {
        // The flags run parallel to the node list; a node beyond their end gets no lock picture.
        if (k < freed.size() && !freed[k]) {
            GameData::setRewardLockSprite(data->rewardNodeVector[k].get());
        }
    }
}

void UI_spa::unlockTouchedItem(engine::Node* item) {
    GameData* data = GameData::getInstance();
    const int k = data->unlockRewardNode(item);
    GameData::BoolList& hairFlags = data->listFlagVectors[kHairFlagList];
    // Bottles also have a reward number but no hairstyle flag, hence the test of the name. For
    // list_hair4_spa k is 1, the map gives 3, and flag 3 is set; a negative k or one outside
    // either list changes no flag.
    if (k >= 0 && item->getName().find("hair") != std::string::npos && static_cast<size_t>(k) < _hairRewardMap.size() &&
        static_cast<size_t>(_hairRewardMap[k]) < hairFlags.size()) {
        hairFlags[_hairRewardMap[k]] = true;
    }
    ADManager::showRewardInterstial();
    // Without this the next touch end could still find the item as its target.
    setClickTargetNode(nullptr);
}

// Touches --------------------------------------------------------------------------------------------

bool UI_spa::onTouchBeganVirtual(engine::Touch* touch) {
    const engine::Vec2 p = touch->getLocation();
    // The first step that takes the touch ends the chain, so a bubble floating over a bottle or a
    // tool is popped and the thing below it is left alone.
    if (popTouchedBubble(p) || touchBottle(touch, p) || touchTool(touch, p)) {
        return true;
    }
    // A touch that hit nothing (-1) is claimed too, because rubbing works from the moves of just
    // such a touch. The level-locked style alone turns it down.
    return touchHairStyle(p) != 1;
}

// Sets a click target without starting a drag. The unlocking waits for onTouchEndedVirtual, which
// finds this target still locked.
void UI_spa::claimLockedItem(engine::Node* item) {
    _isTouchMoved = false;
    setClickTargetNode(item);
}

bool UI_spa::touchBottle(engine::Touch* touch, const engine::Vec2& p) {
    if (!_bottles || !shelfTakesTouches()) {
        return false;
    }
    const auto& bottles = _bottles->getChildren();
    for (size_t i = 0; i < bottles.size(); ++i) {
        engine::Node* bottle = bottles[i];
        if (startsWithShadowMark(bottle->getName()) || !GameOther::getIsClickNode(bottle, p)) {
            continue;
        }
        if (GameOther::isRewardLock(bottle)) {
            claimLockedItem(bottle);
        } else {
            // Two children stand for one shampoo, the marked ones being skipped above but still
            // counted: children 4 and 5 both give index 2, which pourShampoo turns into picture 3.
            _shampooIndex = static_cast<int>(i / 2);
            setTouchNode(touch, bottle);
        }
        return true;
    }
    return false;
}

bool UI_spa::touchTool(engine::Touch* touch, const engine::Vec2& p) {
    struct Tool {
        const char* node;
        const char* animation;
    };
    for (const Tool& tool : {Tool{"pentou_spa", "donghua1"}, Tool{"chuifengji_spa", "donghua2"}}) {
        engine::Node* node = layoutChild(tool.node);
        if (!node || !GameOther::getIsClickNode(node, p)) {
            continue;
        }
        engine::TrackEntry* current = _princess->getCurrent(0);
        // A second grab of the same tool lets its animation run on instead of jumping back to the
        // first frame.
        if (!current || current->getAnimationName() != tool.animation) {
            _princess->setAnimation(0, tool.animation, false);
        }
        setTouchNode(touch, node);
        return true;
    }
    return false;
}

int UI_spa::touchHairStyle(const engine::Vec2& p) {
    if (!_hairs || !shelfTakesTouches()) {
        return -1;
    }
    const auto& hairs = _hairs->getChildren();
    for (size_t i = 0; i < hairs.size(); ++i) {
        engine::Node* hair = hairs[i];
        if (!GameOther::getIsClickNode(hair, p)) {
            continue;
        }
        if (GameOther::isRewardLock(hair)) {
            claimLockedItem(hair);
            return 0;
        }
        const bool levelLocked =
            i + 1 == hairs.size() && !hair->getChildren().empty() && hair->getChildren().front()->isVisible();
        if (levelLocked) {
            // The lock holds up to level 4, so the alert is given 5, the first level that is free.
            addChild(UI_alert::createLevelLock(kHairLevelLock + 1));
            return 1;
        }
        applyHairStyle(static_cast<int>(i));
        return 0;
    }
    return -1;
}

void UI_spa::applyHairStyle(int index) {
    const std::string skin = "pifu" + std::to_string(index + kFirstHairSkin);
    // What is stored is the skin number, not the place on the shelf: the first hairstyle is index
    // 0 and skin pifu2, since pifu1 is what she wears from the start.
    GameData::getInstance()->setHairIndex(index + kFirstHairSkin);
    _princess->replacementParts(skin, "chushihair_spa");
    _princess->replacementParts(skin, "_chushihair_spa");
    if (engine::Node* foam = layoutChild("paomo_spa")) {
        GameOther::create_particle(this, kCorrect01Effect, inActivity(foam), 1, kButtonclothesSound);
    }
    showNextButton();
}

void UI_spa::showNextButton() {
    engine::Sprite* next = MenuLayer::_backMenuSprite;
    // Trying on further styles calls this again; a button already shown must not pop in anew.
    if (!next || next->isVisible()) {
        return;
    }
    next->setVisible(true);
    next->setScale(0);
    next->runAction(
        engine::EaseBackOut::create(engine::ScaleTo::create(kNextButtonPop, GameOther::getWindowSmallScale())));
}

// Two gestures meet here, both over the foam: a dragged bottle pours, and a finger with nothing in
// hand rubs once the pour has set _canScrub. A dragged shower or dryer matches neither and is
// handled in onVirtualDropMove.
void UI_spa::onTouchMovedVirtual(engine::Touch* touch) {
    engine::Node* foam = layoutChild("paomo_spa");
    const engine::Vec2 p = touch->getLocation();
    if (!foam || !GameOther::getIsClickNode(foam, p, true, false)) {
        return;
    }
    if (_dropTargetNode && _bottles && _dropTargetNode->getParent() == _bottles) {
        pourShampoo();
        return;
    }
    if (!_dropTargetNode && _canScrub) {
        rub(p);
    }
}

void UI_spa::onTouchEndedVirtual(engine::Touch*) {
    // Rubbing and both tools start endless sounds, and none of them keeps track of which one is
    // on, so all three are stopped.
    GameSoundManager::stopLoopEffect(kSpaxitouSound);
    GameSoundManager::stopLoopEffect(kPenshuiSound);
    GameSoundManager::stopLoopEffect(kChuifengjiSound);
    if (clickTargetNode && GameOther::isRewardLock(clickTargetNode)) {
        unlockTouchedItem(clickTargetNode);
    }
}

// Helpers --------------------------------------------------------------------------------------------

engine::Node* UI_spa::layoutChild(const std::string& name) const {
    engine::Node* root = getReaderUINode();
    return root ? root->getChildByName(name) : nullptr;
}

// For effects added as children of this activity, whose positions must be in its own space. The
// node must not be null.
engine::Vec2 UI_spa::inActivity(engine::Node* node) const { return convertToNodeSpace(node->getWorldPosition()); }

// The praise of a finished step, at the foam.
void UI_spa::finishEffect() {
    engine::Node* foam = layoutChild("paomo_spa");
    if (foam) {
        GameOther::create_particle(this, "deco003.plist", inActivity(foam), GameOther::getWindowSmallScale(),
                                   "wellfinish.mp3");
    }
}
