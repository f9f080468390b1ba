/*
 * Runs the dress-up activity, in which tapped list icons change the hair and dress of one skeleton
 * figure. onEnter resets the phase and prepares hidden controls, and initUI later builds the
 * figure and both lists. Each accepted tap in listClick swaps slots, stores the choice and queues
 * a flash that update fades out. Once hair and dress are both chosen, the next button appears; its
 * first press leads to the photo step, a later one to the result button, which loads the street.
 * The next button is a static sprite of MenuLayer, so its visibility is state shared with the
 * menu.
 */
#include "dressup/DressUpMediator.h"

#include <algorithm>
#include "app/GameReaderManager.h"
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/MenuLayer.h"
#include "app/PrintScreen.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/ResetRegistry.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Slot.h"
#include "mediators/ListIconMediator.h"
#include "mediators/UI_List.h"
#include "state/CommonAssets.h"
#include "state/DesignPoints.h"
#include "state/GameData.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"

DressUpMediator* DressUpMediator::DressUpMediatorInstance = nullptr;

namespace {
// The rack of the hair and dress lists.
constexpr const char* kRackLayout = "dressup_jiazi.csb";

constexpr float kClipMoveTime = 0.2f;
constexpr float kButtonPopTime = 0.5f;
// This and the drop below are measured in the figure's own space, before sparklePosition converts
// to world space.
constexpr float kHairSparkleRise = 100;
constexpr float kDressSparkleDrop = 200;
// showResult looks for this tag before it calls GameOther::show_result, and touchResultButton
// finds the button by it, so the button made there has to carry the same number.
constexpr int kTagResultButton = 2000;
const engine::Vec2 kGirlPosition = kDesignCentre;

// The constant exists for its initialiser, which registers the reset as this file's globals are
// set up.
const bool kResetRegistered = [] {
    engine::ResetRegistry::add("DressUpMediator", [] { DressUpMediator::DressUpMediatorInstance = nullptr; });
    return true;
}();

// The figure's skins are numbered by name: 3 gives "pifu3".
std::string skinNamed(int number) { return "pifu" + std::to_string(number); }

// The next button grows from nothing to the window's small scale.
void popIn(engine::Node* button) {
    // A shrink still running would go on scaling the button, and the Hide after it would make it
    // vanish again.
    button->stopAllActions();
    button->setScale(0);
    button->setVisible(true);
    button->runAction(
        engine::EaseBackOut::create(engine::ScaleTo::create(kButtonPopTime, GameOther::getWindowSmallScale())));
}

}  // namespace

DressUpMediator* DressUpMediator::create() { return engine::createAutoreleased<DressUpMediator>(); }

// Phase and flash queue are reset before onRun, so entering again starts from dressing with no
// flash left over.
void DressUpMediator::onEnter() {
    _phase = DressUpPhase::dressing;
    _flashQueue.clear();
    GameData::getInstance()->setSelectGirlIndex(1);
    onRun();
    ButtonMediator::onEnter();
}

void DressUpMediator::onExit() {
    // If another instance has entered meanwhile, the pointer is already its own and must stay.
    if (DressUpMediatorInstance == this) {
        DressUpMediatorInstance = nullptr;
    }
    ButtonMediator::onExit();
}

void DressUpMediator::onRun() {
    DressUpMediatorInstance = this;
    ButtonMediator::instance = this;
    // The controls are kept after the first run, so entering again adds no second copy.
    if (!_uiRoot) {
        _uiRoot = GameReaderManager::getNodeReaderFile("dressup_ui.csb", "right_center", 0);
        addChild(_uiRoot);
        setReaderUINode(_uiRoot);
    }
    _uiRoot->setVisible(false);
    for (engine::Sprite* button : {MenuLayer::_backMenuSprite, MenuLayer::XMenuSprite}) {
        if (button) {
            button->setVisible(false);
        }
    }
    GameScene::setMenuButtonVisiable(false);
    initData();
}

void DressUpMediator::initData() {
    _isHairChosen = false;
    _isDressChosen = false;
    _hairSlots = {"_chushihair_dressup", "chushihair_dressup"};
    // "dress1_5" must stay first: sparklePosition takes the front entry as the anchor for the
    // dress sparkle.
    _dressSlots = {"dress1_5", "chushidress_4", "chushidress_2", "chushidress_1", "chushidress_3"};
    _listTypes = {listHair, listDress};
    if (engine::Node* clip = GameReaderManager::getNodeFromParent(_uiRoot, "jiazi_dressup")) {
        // Read before the clip is pushed aside, since jiaziMoveIn brings it back to this point.
        _clipHome = clip->getPosition();
        // A clip 200 wide waits at the design width plus 100.
        clip->setPositionX(clip->getContentSize().width * 0.5f + engine::kDesignSize.width);
    }
}

void DressUpMediator::initUI() { initUpdate(0); }

void DressUpMediator::initUpdate(float) {
    // The hair list doubles as the sign that the UI is built, so a repeated call does nothing.
    if (_hairList) {
        return;
    }
    _uiRoot->setVisible(true);
    initSkeleton();
    // The bar was hidden while the story card told the story.
    GameScene::setMenuButtonVisiable(true);
    if (engine::Sprite* toggle = MenuLayer::XMenuSprite) {
        // Has to be read before the scale is set to 0, or the button would grow to nothing.
        const float scale = toggle->getScaleX();
        toggle->setScale(0);
        toggle->setVisible(true);
        toggle->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kButtonPopTime, scale)));
    }
    _hairList = UI_List::create(kRackLayout, "right_center", 0);
    _dressList = UI_List::create(kRackLayout, "right_center", 0);
    for (UI_List* list : {_hairList, _dressList}) {
        list->setOwner(this);
        // The lists ask the mediator to move the panel in, so the clip travels along with it.
        list->setPanelMover([this] { jiaziMoveIn(); });
        addChild(list);
    }
    _hairList->initListContent(listHair, false, nullptr);
    _dressList->initListContent(listDress, true, nullptr);
}

void DressUpMediator::initSkeleton() {
    // Without a player node the figure stands on the mediator itself.
    engine::Node* stage = playerNode ? playerNode : this;
    _girl = GameOther::create_skeleton(stage, "huanzhuang", "daiji", kGirlPosition, true);
    _girl->setSkin(skinNamed(1));
    // In Spine the new skin's attachments show once the slots return to their setup pose;
    // update(0) then applies the pose without advancing time.
    _girl->setSlotsToSetupPose();
    _girl->update(0);
    // -1 means that no hair is stored. The value is a skin number and so goes to skinNamed
    // unchanged. The stored dress is not put on again here.
    const int hair = GameData::getInstance()->getHairIndex();
    if (hair != -1) {
        replacementParts(_girl, skinNamed(hair), _hairSlots);
    }
}

// Takes only the named slots from a skin, which lets hair and dress come from different skins on
// one figure.
void DressUpMediator::replacementParts(SpineNode* node, const std::string& skin, std::vector<std::string> slots) {
    if (!node) {
        return;
    }
    for (const std::string& slot : slots) {
        node->replacementParts(skin, slot);
    }
}

// Choosing ----------------------------------------------------------------------------------------

const std::vector<std::string>& DressUpMediator::slotsOf(listType1 type) const {
    return type == listHair ? _hairSlots : _dressSlots;
}

void DressUpMediator::listClick(ButtonMediator* list, engine::Sprite* icon, int position) {
    auto* cell = icon ? dynamic_cast<ListIconMediator*>(icon->getParent()) : nullptr;
    auto* itemList = dynamic_cast<UI_List*>(list);
    // A locked cell ends the tap before any sound or change. An icon whose parent is no
    // ListIconMediator counts as unlocked.
    if (!_girl || !itemList || (cell && cell->hasLock())) {
        return;
    }
    GameSoundManager::playEffect(kLiftbuttonSound);
    const listType1 type = static_cast<listType1>(itemList->getListType());
    // pifu1 is the skin the figure starts in, so position 0 wears pifu2.
    const int skin = position + 2;
    GameData* data = GameData::getInstance();
    if (type == listHair) {
        replacementParts(_girl, skinNamed(skin), _hairSlots);
        // The skin number, as the spa stores it, so a later visit shows this hair again.
        data->setHairIndex(skin);
        _isHairChosen = true;
    } else if (type == listDress) {
        replacementParts(_girl, skinNamed(skin), _dressSlots);
        // The list position is stored here, unlike the hair: a tap at position 3 wears pifu5 in
        // both lists, but stores 5 for hair and 3 for a dress.
        data->setDressIndex(position);
        _isDressChosen = true;
    } else {
        return;
    }
    check();
    playOneShot();
    // The same type may be queued twice by quick taps. Every entry still fading is greyed and
    // sparkles again below, so all flashes restart together with the new one.
    _flashQueue.push_back(type);
    for (listType1 entry : _flashQueue) {
        sparkleAndGrey(entry);
    }
    // Runs update each frame until the queue is empty, when update stops itself.
    scheduleUpdate();
    GameOther::changeGRAYNodeToWhite(icon);
}

// Only from the idle pose, so a tap during a one-shot does not start it again.
void DressUpMediator::playOneShot() {
    // Track 0 carries both idle and one-shots; the idle is queued behind the one-shot so the
    // figure returns to it.
    engine::TrackEntry* current = _girl->getCurrent(0);
    if (!current || current->getAnimationName() != "daiji") {
        return;
    }
    _girl->setAnimation(0, engine::randomInt(0, 1) == 0 ? "donghua1" : "donghua2", false);
    _girl->addAnimation(0, "daiji", true);
}

// Both sparkles hang on the bone of "dress1_5": with the bone at y 300, hair sparkles at 400 and a
// dress at 100. If the slot is missing, the offset counts from the figure's origin. The point goes
// through world space into this node, the parent of the particle.
engine::Vec2 DressUpMediator::sparklePosition(listType1 type) const {
    const std::string& slotName = type == listHair ? "dress1_5" : _dressSlots.front();
    engine::Slot* slot = _girl->findSlot(slotName);
    engine::Vec2 local = slot ? slot->getBone().getWorldPosition() : engine::Vec2::ZERO;
    local.y += type == listHair ? kHairSparkleRise : -kDressSparkleDrop;
    return convertToNodeSpace(_girl->convertToWorldSpace(local));
}

void DressUpMediator::sparkleAndGrey(listType1 type) {
    GameOther::create_particle(this, kCorrect01Effect, sparklePosition(type), 1, kButtonclothesSound);
    for (const std::string& name : slotsOf(type)) {
        if (engine::Slot* slot = _girl->findSlot(name)) {
            slot->color.r = slot->color.g = slot->color.b = kFlashGrey;
        }
    }
}

// Whether every slot of the list is white again after this frame's step.
bool DressUpMediator::raiseSlots(listType1 type) {
    bool white = true;
    for (const std::string& name : slotsOf(type)) {
        engine::Slot* slot = _girl ? _girl->findSlot(name) : nullptr;
        // A slot the figure lacks counts as white, so it cannot keep the entry in the queue.
        if (!slot) {
            continue;
        }
        // Each channel is capped at 1, so the test for white is sure to be met: with a step of
        // 0.1, 0.95 becomes 1 and not 1.05.
        for (float* channel : {&slot->color.r, &slot->color.g, &slot->color.b}) {
            *channel = std::min(1.0f, *channel + kFlashStep);
            white = white && *channel >= 1.0f;
        }
    }
    return white;
}

void DressUpMediator::update(float) {
    bool removed = false;
    // Runs from the back so that an erase leaves the indexes still to come valid.
    for (size_t i = _flashQueue.size(); i-- > 0;) {
        const bool white = raiseSlots(_flashQueue[i]);
        // At most one entry leaves per frame. If hair and dress are queued in that order and both
        // turn white at once, dress goes now and hair in the next frame.
        if (white && !removed) {
            _flashQueue.erase(_flashQueue.begin() + static_cast<ptrdiff_t>(i));
            removed = true;
        }
    }
    if (_flashQueue.empty()) {
        unscheduleUpdate();
    }
}

// Called after each choice. It shows the next button once both kinds have been chosen, and leaves
// it alone once it is visible, so further taps do not restart its growth.
void DressUpMediator::check() {
    if (!_isHairChosen || !_isDressChosen || isNextPressed()) {
        return;
    }
    engine::Node* camera = getCameraButton();
    engine::Sprite* next = MenuLayer::_backMenuSprite;
    if (next && !next->isVisible() && (!camera || !camera->isVisible())) {
        popIn(next);
    }
}

// Next button, photo and result ---------------------------------------------------------------------

engine::Node* DressUpMediator::getCameraButton() const {
    // May be null, without a player node or when the layout has no such child; the callers here
    // test the camera before reading it.
    return playerNode ? GameReaderManager::getNodeFromParent(playerNode, "cam_airen") : nullptr;
}

void DressUpMediator::unlockMenu() {
    if (GameScene::gameScene && GameScene::gameScene->_menuLayer) {
        GameScene::gameScene->_menuLayer->_isLocked = false;
    }
}

void DressUpMediator::popNextButtonIn() {
    if (engine::Sprite* next = MenuLayer::_backMenuSprite) {
        popIn(next);
    }
}

// The first press leaves dressing: the panel slides out, the camera comes in and the next button
// shrinks. Presses during that turn are dropped by the isNextPressed test, and in the result phase
// a press asks for the result button.
void DressUpMediator::dressbackMenu() {
    if (!isResultPhase()) {
        if (isNextPressed()) {
            return;
        }
        _phase = DressUpPhase::turningToPhoto;
        engine::Sprite* next = MenuLayer::_backMenuSprite;
        jiaziMoveOut();
        GameOther::nodeEaseMoveInOrOut(getCameraButton(), false, true, kButtonPopTime, 0);
        // The phase turns only once the shrink has ended, so a quick second press cannot skip the photo.
        auto turn = engine::CallFunc::create([this] {
            _phase = DressUpPhase::photo;
            unlockMenu();
        });
        if (next) {
            // Ends a growth that popIn may still be running, which would work against the shrink.
            next->stopAllActions();
            next->runAction(engine::Sequence::create(
                engine::EaseBackIn::create(engine::ScaleTo::create(kButtonPopTime, 0)), engine::Hide::create(), turn));
        } else {
            // Without a next button the phase still turns after the same half second, so the photo
            // step does not depend on the sprite.
            runAction(engine::Sequence::create(engine::DelayTime::create(kButtonPopTime), turn));
        }
        return;
    }
    showResult();
}

void DressUpMediator::showResult() {
    // A second press while the button is up adds no other.
    if (playerNode && !playerNode->getChildByTag(kTagResultButton)) {
        GameOther::show_result(playerNode, 0);
    }
}

// Returns true whenever the result button exists, even if the tap missed it or it is still moving,
// so the camera below takes no taps from then on.
bool DressUpMediator::touchResultButton(engine::Touch* touch) {
    engine::Node* ok = playerNode ? playerNode->getChildByTag(kTagResultButton) : nullptr;
    if (!ok) {
        return false;
    }
    if (!isLeaving() && ok->getNumberOfRunningActions() == 0 && GameOther::getIsClickNode(ok, touch->getLocation())) {
        // Set before loading starts, so a second tap fails the isLeaving test and does not load
        // twice.
        _phase = DressUpPhase::leaving;
        GameOther::anniuEffect1(ok);
        GameScene::setLoading(GameScene::gameScene, houseStreetReturn, 1, false);
    }
    return true;
}

bool DressUpMediator::touchCamera(engine::Touch* touch) {
    engine::Node* camera = getCameraButton();
    // Taps count only after the camera's entrance has ended.
    if (!camera || camera->getNumberOfRunningActions() > 0 ||
        !GameOther::getIsClickNode(camera, touch->getLocation())) {
        return false;
    }
    GameSoundManager::playEffect(kCameraSound);
    // The album picture panel (tag 1115) on the running scene; a second tap while it is up opens no other.
    PrintScreen::openForAlbum();
    engine::Sprite* next = MenuLayer::_backMenuSprite;
    // The turn to the photo step hid the button; the first photo brings it back, and later photos
    // leave it as it is.
    if (next && !next->isVisible()) {
        popNextButtonIn();
    }
    unlockMenu();
    return true;
}

// The result button is asked first and shuts out the camera. Everything happens on touch down, and
// the move and end handlers are empty.
bool DressUpMediator::onTouchBeganVirtual(engine::Touch* touch) {
    if (!touchResultButton(touch)) {
        touchCamera(touch);
    }
    return false;
}

void DressUpMediator::onTouchMovedVirtual(engine::Touch*) {}
void DressUpMediator::onTouchEndedVirtual(engine::Touch*) {}

// Panels ----------------------------------------------------------------------------------------------

void DressUpMediator::jiaziMoveIn() {
    // Before initUpdate there is no list, and the clip stays off to the side.
    if (!_hairList) {
        return;
    }
    if (engine::Node* clip = GameReaderManager::getNodeFromParent(_uiRoot, "jiazi_dressup")) {
        clip->setVisible(true);
        clip->stopAllActions();
        // Moves to a fixed point, so a slide out cut short still ends at home.
        clip->runAction(engine::MoveTo::create(kClipMoveTime, _clipHome));
    }
    _hairList->jiaziMoveIn();
}

void DressUpMediator::jiaziMoveOut() {
    // The clip's move is relative, so a second start during a slide would carry it too far; a
    // panel already out or still moving is left alone.
    if (!_hairList || !_hairList->getIsListIn() || _hairList->isPanelMoving()) {
        return;
    }
    engine::Node* panel = _hairList->getListRoot();
    // The clip covers the distance the panel has left: a panel at 1000 with its outer place at
    // 1400 sends the clip 400 to the right.
    const float distance = _hairList->panelOutX() - panel->getPositionX();
    if (engine::Node* clip = GameReaderManager::getNodeFromParent(_uiRoot, "jiazi_dressup")) {
        clip->stopAllActions();
        clip->runAction(engine::MoveBy::create(kClipMoveTime, engine::Vec2(distance, 0)));
    }
    _hairList->jiaziMoveOut(nullptr);
}

// The menu opening hides the panels; its closing brings them back, unless the photo step has begun.
void DressUpMediator::funcButtonShow() {
    if (!isNextPressed()) {
        jiaziMoveIn();
    }
}

void DressUpMediator::funcButtonHide() { jiaziMoveOut(); }

void DressUpMediator::onVirtualPage() { jiaziMoveOut(); }

// Clears the view by sending both the menu button and the panels out.
void DressUpMediator::enterShowAndOpenDuihua() {
    GameScene::setMenuButtonMoveInOrOut(false);
    jiaziMoveOut();
}
