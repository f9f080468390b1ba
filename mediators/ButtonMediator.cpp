// The touch pipeline of an activity: menu bar, activity hook, hit test under "page", press and pull pick-ups, taps.
#include "mediators/ButtonMediator.h"

#include <cmath>

#include "app/GameReaderManager.h"
#include "app/GameScene.h"
#include "app/MenuLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/ResetRegistry.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "state/GameOther.h"

ButtonMediator* ButtonMediator::instance = nullptr;

namespace {

// Seconds a still finger rests on an item before the item is picked up.
constexpr float kPressDelay = 0.2f;
constexpr float kMoveThreshold = 5;
constexpr float kPullSideways = 50;
constexpr float kPullUp = 50;
// Wider than kMoveThreshold on purpose of the two tests: a touch released 10 away has disarmed the
// press timer but still ends as a tap.
constexpr float kTapDistance = 20;
const char* const kPressTimerKey = "decodeTouchTimer";

// Runs during static initialisation. The registered reset drops the pointer without deleting the
// mediator.
const bool kResetRegistered = [] {
    engine::ResetRegistry::add("ButtonMediator", [] { ButtonMediator::instance = nullptr; });
    return true;
}();

bool contains(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

}  // namespace

ButtonMediator::~ButtonMediator() {
    // Another mediator may have taken the slot since; its pointer must survive this one's end.
    if (instance == this) {
        instance = nullptr;
    }
}

void ButtonMediator::onEnter() {
    if (claimsInstance()) {
        instance = this;
    }
    _isPageChanged = false;
    onInitPage();
    DropMediator::onEnter();
}

void ButtonMediator::onExit() {
    if (instance == this) {
        instance = nullptr;
    }
    DropMediator::onExit();
}

// Touch began ---------------------------------------------------------------------------------------

MenuLayer* ButtonMediator::menuLayer() const {
    return GameScene::gameScene ? GameScene::gameScene->_menuLayer : nullptr;
}

void ButtonMediator::foldMenu(engine::Touch* touch) { setMenuLayerTouch(menuLayer(), touch); }

bool ButtonMediator::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    _touch = touch;
    _event = event;
    _isTouchMoved = false;
    _isPageChanged = false;
    // One gesture at a time: a touch is refused while an item is still the click or drop target.
    // Every path that ends a gesture therefore has to clear clickTargetNode, or later touches stay
    // refused.
    if (clickTargetNode || _dropTargetNode) {
        return false;
    }
    if (MenuLayer* menu = menuLayer()) {
        // menuLayer() gave a layer, so gameScene is set and can be dereferenced below.
        GameScene* host = GameScene::gameScene;
        if (menu->menuButton(touch, false, host->_menuNextButton, host->_menuBackButton)) {
            return true;
        }
    }
    // The hook comes before the item search, so an activity can take a touch that also lies on an
    // item.
    if (onTouchBeganVirtual(touch)) {
        foldMenu(touch);
        return true;
    }
    _touchBeganPoint = touch->getLocation();
    engine::Node* page = readerUINode ? GameReaderManager::getNodeFromParent(readerUINode, "page") : nullptr;
    engine::Node* item = page ? findTouchedItem(page, _touchBeganPoint) : nullptr;
    if (!item) {
        foldMenu(touch);
        return false;
    }
    return claimTouchedItem(item);
}

// Panels in child order; within a panel the topmost item first.
engine::Node* ButtonMediator::findTouchedItem(engine::Node* page, const engine::Vec2& p) const {
    // Pending order changes are applied first; otherwise the reverse walk below could meet a
    // covered item before the one on top.
    page->sortAllChildren();
    for (engine::Node* panel : page->getChildren()) {
        panel->sortAllChildren();
        const auto& items = panel->getChildren();
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const std::string& name = (*it)->getName();
            // Items with these two names are passed over even when hit, so the touch can reach an
            // item beneath them.
            if (name != "noclick" && name != "yingzi" && GameOther::getIsClickButtonMediatorNode(*it, p)) {
                return *it;
            }
        }
    }
    return nullptr;
}

bool ButtonMediator::claimTouchedItem(engine::Node* item) {
    const std::string& name = item->getName();
    // The touch is claimed but no click target is set. Without a target no press timer starts,
    // moves lift nothing and touchEnd returns early, which leaves just the flash.
    if (name == "pingzi" || !onVirtualAutoDrop()) {
        GameOther::changeGRAYNodeToWhite(item);
        return true;
    }
    if (isShadowName(name)) {
        // The shadow becomes the click target so that hopNearestRight can measure from it. The
        // touch itself is not claimed, so the target is cleared by the hop's callback, or at once
        // when nothing can hop.
        if (contains(name, "_eyebrows")) {
            setClickTargetNode(item);
            hopNearestRight();
        }
        return false;
    }
    // A locked item becomes the target without a press timer, and onMoveClickTarget turns it away
    // too, so the touch can end as a tap but not lift the item.
    if (GameOther::isRewardLock(item)) {
        _isTouchMoved = false;
        setClickTargetNode(item);
        return true;
    }
    // Touching the box acts on its nearest neighbour instead. findNearlyNode may find none; the
    // timer then sees a null target and does nothing.
    setClickTargetNode(contains(name, "eyebrowpencilbox") ? findNearlyNode(item) : item);
    decodeTouch();
    return true;
}

// Press timer ---------------------------------------------------------------------------------------

void ButtonMediator::decodeTouch() {
    _isTouchMoved = false;
    // Removing a pending timer first gives a repeated call the full delay again.
    unschedule(kPressTimerKey);
    scheduleOnce([this](float dt) { decodeTouchTimer(dt); }, kPressDelay, kPressTimerKey);
}

void ButtonMediator::decodeTouchTimer(float) {
    unschedule(kPressTimerKey);
    // The tag test keeps an item in mid-hop from being lifted, since the hop is still setting its
    // position.
    if (_isTouchMoved || !clickTargetNode || _dropTargetNode || clickTargetNode->getActionByTag(kTagJump)) {
        return;
    }
    pickUp(clickTargetNode, _touch);
}

// The press timer, the pull and setTouchNode all start a drag here. The drop target is stored
// before onDropBegin, which is handed the touch and not the item.
void ButtonMediator::pickUp(engine::Node* item, engine::Touch* touch) {
    setDropTargetNode(item);
    decodeYingZi(item, false);
    onDropBegin(touch);
}

// Sets the click target as well as the drop target, so the later move and end events treat the
// node like an item found under "page".
void ButtonMediator::setTouchNode(engine::Touch* touch, engine::Node* item) {
    if (!item) {
        return;
    }
    setClickTargetNode(item);
    pickUp(item, touch);
}

// Touch moved ---------------------------------------------------------------------------------------

void ButtonMediator::onTouchMoved(engine::Touch* touch, engine::Event*) {
    onTouchMovedVirtual(touch);
    const engine::Vec2 p = touch->getLocation();
    // The flag latches: a finger that drifts 5 or more on one axis and comes back does not rearm
    // the press timer.
    if (std::fabs(p.x - _touchBeganPoint.x) >= kMoveThreshold ||
        std::fabs(p.y - _touchBeganPoint.y) >= kMoveThreshold) {
        _isTouchMoved = true;
    }
    if (_dropTargetNode) {
        onDropMove(touch);
        return;
    }
    onMoveClickTarget(touch);
}

// With isDropHeight off, any move counts as a pull. Otherwise the offset from the first point must
// be under 50 sideways and over 50 up: (30, 60) lifts the item, (60, 60) and (0, 50) do not.
bool ButtonMediator::isPulledUp(const engine::Vec2& p) const {
    if (!isDropHeight) {
        return true;
    }
    return std::fabs(p.x - _touchBeganPoint.x) < kPullSideways && p.y - _touchBeganPoint.y > kPullUp;
}

void ButtonMediator::onMoveClickTarget(engine::Touch* touch) {
    engine::Node* item = clickTargetNode;
    if (!item || item->getName() == "zhuomian_makeup" || GameOther::isRewardLock(item)) {
        return;
    }
    const std::string& name = item->getName();
    if (isPulledUp(touch->getLocation()) && name != "pingzi" && onVirtualDrop()) {
        pickUp(item, touch);
    } else if (contains(name, "chuangketieon")) {
        // Reached when the pull was too short or onVirtualDrop() refused it, so items with this
        // name part lift on any move.
        pickUp(item, touch);
    }
}

// Touch ended ---------------------------------------------------------------------------------------

void ButtonMediator::onTouchEnded(engine::Touch* touch, engine::Event*) {
    onTouchEndedVirtual(touch);
    touchEnd(touch);
}

// Differs from a normal end by leaving out onTouchEndedVirtual; a cancelled touch near its first
// point still goes through onTap.
void ButtonMediator::onTouchCancelled(engine::Touch* touch, engine::Event*) { touchEnd(touch); }

// A drag is finished first. If a click target remains after that, the distance from the first
// point decides between a tap and a plain release.
void ButtonMediator::touchEnd(engine::Touch* touch) {
    if (_dropTargetNode) {
        endDrag(touch);
    }
    // Disarms a press timer that is still pending: without this, a quick tap could be followed by
    // a pick-up after the finger has left.
    _isTouchMoved = true;
    if (!clickTargetNode) {
        return;
    }
    const engine::Vec2 p = touch->getLocation();
    if (std::fabs(p.x - _touchBeganPoint.x) < kTapDistance && std::fabs(p.y - _touchBeganPoint.y) < kTapDistance) {
        onTap(touch);
        return;
    }
    fadeShadowAroundLanding();
    // Ends the gesture, so that onTouchBegan accepts the next touch.
    setClickTargetNode(nullptr);
}

void ButtonMediator::endDrag(engine::Touch* touch) {
    if (contains(_dropTargetNode->getName(), "shuizuan_name")) {
        placeWhereIconIs();
    } else {
        onDropEnd(touch);
    }
}

// The item stays where it was let go.
void ButtonMediator::placeWhereIconIs() {
    engine::Node* item = _dropTargetNode;
    if (_dropIcon && item->getParent()) {
        // The icon's position is in this mediator's space and the item's in its parent's, so it is
        // converted through world space.
        engine::Vec2 world = convertToWorldSpace(_dropIcon->getPosition());
        item->setPosition(item->getParent()->convertToNodeSpace(world));
    }
    onEndCallBackManural();
    item->setVisible(true);
}

void ButtonMediator::onTap(engine::Touch* touch) {
    engine::Node* item = clickTargetNode;
    if (item->getName() == "pingzi") {
        hopNearestRight();
        GameOther::changeGRAYNodeToWhite(item);
        return;
    }
    if (!_dropTargetNode) {
        // Copied, because the hook may change or release the item while the name is still in use.
        const std::string name = item->getName();
        onVirtualEnd(touch, name);
        // The hook may have ended the gesture itself.
        item = clickTargetNode;
        if (!item) {
            return;
        }
    }
    // The hop needs an idle item and no drag icon. The click target stays set on this path until
    // the hop's callback clears it, so new touches are refused for the 0.6 seconds of the jump.
    if (item->getName() != "zhuomian_makeup" && item->getNumberOfRunningActions() == 0 && !_dropIcon) {
        onClickToJump(item);
        return;
    }
    fadeShadowAroundLanding();
    setClickTargetNode(nullptr);
}

// While the icon flies home the shadow stays out, and comes back when it lands.
void ButtonMediator::fadeShadowAroundLanding() {
    if (!_dropTargetNode) {
        return;
    }
    engine::Node* shadow = decodeYingZi(_dropTargetNode, false);
    if (!shadow) {
        return;
    }
    // The reference keeps the shadow alive through the delay even if it leaves its parent. The
    // sequence runs on the mediator, so stopping the shadow's own actions does not cancel its
    // return.
    engine::RefPtr<engine::Node> kept(shadow);
    runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                       engine::CallFunc::create([this, kept] { onEndYingzi(kept.get()); })));
}

// Pages ---------------------------------------------------------------------------------------------

int ButtonMediator::getCurrentPage() const { return std::abs(_currentPage); }

void ButtonMediator::onInitPage() {
    // With fewer than two pages the current page is left as it was.
    if (pageMaxNum >= 2) {
        _currentPage = 0;
    }
}

void ButtonMediator::decodePage(bool) {
    if (decodePageFlag() <= 1) {
        return;
    }
    // Several pages are never used by the game's activities; the page stays where it is.
}

// Hooks that do nothing here ------------------------------------------------------------------------

void ButtonMediator::onBeginTouch(engine::Sprite*, engine::Touch*, int) {}
void ButtonMediator::onMoveTouch(engine::Touch*, engine::Sprite*, int) {}
void ButtonMediator::onEndTouch(engine::Touch*, engine::Sprite*, int) {}
void ButtonMediator::listBegin(const engine::Vec2&, engine::Node*) {}
void ButtonMediator::listMoved(engine::Touch*, engine::Sprite*, engine::Sprite*) {}
void ButtonMediator::listEnded(engine::Vec2, engine::Sprite*, int) {}
void ButtonMediator::listClick(ButtonMediator*, engine::Sprite*, int) {}
void ButtonMediator::onListClick(engine::Sprite*, int) {}
bool ButtonMediator::onVirtualAutoDrop() { return true; }
bool ButtonMediator::onVirtualDrop() { return true; }
void ButtonMediator::onVirtualEnd(engine::Touch*, const std::string&) {}
void ButtonMediator::onVirtualPage() {}
void ButtonMediator::onTouchListBegan(engine::Sprite*, engine::Touch*, int) {}
void ButtonMediator::onVirtualJump(engine::Node*) {}
