/*
 * Runs both visits of the seven dwarfs. On the first, getRandomClothes draws one missing garment
 * per dwarf, initSkeleton makes its slots transparent, and the garment's picture goes to the
 * clothes list. A drop reaches listEnded, which finds the dwarf under it, checks the match and
 * lets dress make the slots opaque again; the emptied list brings up the next button. On the
 * second visit the dwarfs show their handed-over decorations, and a photo brings up that button.
 * The draw in _clothesKind must come before initUI, which hides and lists by it. Dwarf numbers run
 * from 1, while the vectors are indexed from 0.
 */
#include "games/casual/UI_airen.h"

#include <algorithm>
#include <cstdio>

#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/MenuLayer.h"
#include "app/PrintScreen.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Slot.h"
#include "engine/skeleton/TrackEntry.h"
#include "games/casual/DwarfAssets.h"
#include "games/casual/UI_zhuangban.h"
#include "mediators/ListMediator.h"
#include "mediators/ListTables.h"
#include "mediators/UI_List.h"
#include "state/CommonAssets.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"

// Static, so it keeps its contents from one scene to the next; onRun clears it before the new
// draw, or old pictures would be listed again.
std::vector<std::string> UI_airen::listClothesStrVector;

namespace {

struct DwarfPlace {
    engine::Vec2 position;
    float scale;
};

// Indexed by dwarf number minus one, in step with _dwarfs and _clothesKind.
const DwarfPlace kPlaces[UI_airen::kDwarfCount] = {
    {{11, 234}, 0.48f},  {{148, 234}, 0.48f}, {{304, 232}, 0.465f}, {{443, 232}, 0.48f},
    {{591, 231}, 0.48f}, {{735, 232}, 0.48f}, {{864, 232}, 0.48f},
};
// Seconds between two entrances. On the first visit dwarf 7 starts at 0.6 s and dwarf 1 at 4.2 s;
// on the second the order is reversed.
constexpr float kStepDelay = 0.6f;
constexpr float kLoadingWait = 1.0f;
constexpr float kSecondVisitStart = 1.5f;
constexpr float kListHoldTime = 4.0f;
constexpr float kListDropTime = 0.5f;
// Longer than the last entrance delay of 4.2 s, so the camera sets off after the dwarfs.
constexpr float kCameraDelay = 5.0f;
constexpr float kNextPopTime = 0.5f;
constexpr int kTagResultButton = 2000;
// Indexed by garment kind, so the order must stay that of kCoat, kTrousers and kShoes, and the
// words must be ones kindInName finds.
const char* const kGarmentFormats[] = {"coat%d_yijia.png", "pants%d_yijia.png", "shoes%d_yijia.png"};

// The format goes to snprintf as it is, so it must take exactly one int; longer results are cut to
// 63 characters.
std::string withNumber(const std::string& format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format.c_str(), n);
    return text;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The kind a garment picture names; -1 when it names none.
int kindInName(const std::string& name) {
    if (contains(name, "coat")) {
        return UI_airen::kCoat;
    }
    if (contains(name, "pant")) {
        return UI_airen::kTrousers;
    }
    return contains(name, "shoes") ? UI_airen::kShoes : -1;
}

}  // namespace

UI_airen* UI_airen::create() { return engine::createAutoreleased<UI_airen>(); }

void UI_airen::onEnter() {
    if (GameScene::gameScene && GameScene::gameScene->_isLoading) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kLoadingWait), engine::CallFunc::create([this] {
                                               // initUI may have called onRun during the wait; a
                                               // second run would draw other garments than the ones
                                               // already hidden.
                                               if (!_isRun) {
                                                   onRun();
                                               }
                                           })));
    } else {
        onRun();
    }
    ButtonMediator::onEnter();
}

bool UI_airen::isSecondVisit() const { return GameScene::_houseIndex == houseDwarfsAgain; }

engine::Node* UI_airen::layoutChild(const std::string& name) const {
    engine::Node* found = readerUINode ? readerUINode->getChildByName(name) : nullptr;
    if (!found) {
        engine::log("UI_airen: airen1.csb has no node %s", name.c_str());
    }
    return found;
}

void UI_airen::onRun() {
    _isRun = true;
    _voiceIndex = 0;
    listClothesStrVector.clear();
    ButtonMediator::instance = this;
    getRandomClothes();
    initData();
    if (isSecondVisit()) {
        // Only the second visit schedules initUI here; the first creates the list and makes this
        // scene its owner.
        runAction(engine::Sequence::create(engine::DelayTime::create(kSecondVisitStart),
                                           engine::CallFunc::create([this] { initUI(); })));
    } else {
        // The list gets the address of the vector, not a copy, so names that
        // dropGarmentsOfMissingDwarfs erases later are gone for the list too.
        UI_List::clothesNames = &listClothesStrVector;
        _list = UI_List::create("airen1_ui.csb", "bottom", 3);
        if (_list) {
            _list->setOwner(this);
            addChild(_list);
        }
    }
    // Hidden until popNextButton brings it back, after the last garment or the photo.
    if (MenuLayer::_backMenuSprite) {
        MenuLayer::_backMenuSprite->setVisible(false);
    }
}

// A coat among dwarfs 1 to 4, trousers among 5 to 7, the rest at random.
void UI_airen::getRandomClothes() {
    // -1 means not drawn yet. The two fixed draws come first and the loop fills only what is still
    // -1. If they give 2 and 5, dwarf 3 misses a coat and dwarf 6 trousers, listed as
    // "coat3_yijia.png" and "pants6_yijia.png".
    _clothesKind.assign(kDwarfCount, -1);
    _clothesKind[static_cast<size_t>(engine::randomInt(0, 3))] = kCoat;
    _clothesKind[static_cast<size_t>(engine::randomInt(4, 6))] = kTrousers;
    for (int i = 0; i < kDwarfCount; ++i) {
        int& kind = _clothesKind[static_cast<size_t>(i)];
        if (kind == -1) {
            kind = engine::randomInt(0, 2);
        }
        listClothesStrVector.push_back(withNumber(kGarmentFormats[kind], i + 1));
    }
}

void UI_airen::initData() {
    _finishVoices = {kAirenfinish1Sound, kAirenfinish2Sound, kAirenfinish3Sound};
    // A coat can be spread over several slots and not each dwarf has them all; garmentSlots keeps
    // those its skeleton has.
    _coatSlotFormats = {"r%d_shangyi1", "r%d_shangyi2", "r%d_shangyi", "r%d_zuoxiu", "r%d_youxiu", "r%d_weijin"};
    // Both vectors are filled by appending, so a repeated run has to empty them first. Entry k of
    // _decorSlots names decoration k + 1.
    _decorSlots.clear();
    _dwarfVoices.clear();
    for (int n = 1; n <= UI_zhuangban::kDecorationCount; ++n) {
        _decorSlots.push_back(withNumber("zhuangshi%d", n));
    }
    for (int n = 1; n <= kDwarfCount; ++n) {
        _dwarfVoices.push_back(withNumber("airen%d.mp3", n));
    }
}

void UI_airen::initUI() {
    // Covers a call that comes during the loading wait, before the garments are drawn.
    if (!_isRun) {
        onRun();
    }
    initSkeleton();
    if (isSecondVisit()) {
        GameOther::nodeEaseMoveInOrOut(layoutChild("cam_airen"), false, true, kCameraDelay, 0);
        return;
    }
    if (!_list) {
        return;
    }
    // Needs the _dwarfs that initSkeleton has just filled, and has to come before the list builds
    // its content from the names.
    dropGarmentsOfMissingDwarfs();
    _list->initListContent(listDwarfClothes, false, nullptr);
    ListMediator* row = _list->getRow();
    engine::Node* panel = _list->getAreaNode();
    if (!row || !panel) {
        return;
    }
    row->getTableView()->setSwallowTouches(false);
    // Read before the row is raised, as it is the target of the drop. With home at y 20 and a
    // panel 150 high, the row waits at 170 for four seconds and then takes half a second down to
    // 20.
    const engine::Vec2 home = row->getPosition();
    row->setPositionY(home.y + panel->getContentSize().height);
    row->runAction(engine::Sequence::create(engine::DelayTime::create(kListHoldTime),
                                            engine::MoveTo::create(kListDropTime, home)));
}

// A dwarf that is not on stage misses nothing: its garment stays out of the list, which can then empty.
void UI_airen::dropGarmentsOfMissingDwarfs() {
    for (int n = 1; n <= kDwarfCount; ++n) {
        if (dwarfSkeleton(n)) {
            continue;
        }
        // Rebuilds the name exactly as getRandomClothes did, because the erase compares whole
        // strings.
        const std::string garment = withNumber(kGarmentFormats[_clothesKind[static_cast<size_t>(n - 1)]], n);
        listClothesStrVector.erase(std::remove(listClothesStrVector.begin(), listClothesStrVector.end(), garment),
                                   listClothesStrVector.end());
    }
}

// Null as well for numbers outside 1 to 7 and for every number until initSkeleton has run.
SpineNode* UI_airen::dwarfSkeleton(int dwarf) const {
    return dwarf >= 1 && dwarf <= static_cast<int>(_dwarfs.size()) ? _dwarfs[static_cast<size_t>(dwarf - 1)] : nullptr;
}

std::vector<std::string> UI_airen::garmentSlots(int dwarf, int kind) const {
    std::vector<std::string> formats;
    if (kind == kCoat) {
        formats = _coatSlotFormats;
    } else {
        // Any kind other than coat and trousers is taken as shoes. Dwarf 3 with kTrousers gives
        // "r3_xiayi".
        formats = {kind == kTrousers ? "r%d_xiayi" : "r%d_xiezi"};
    }
    std::vector<std::string> slots;
    SpineNode* skeleton = dwarfSkeleton(dwarf);
    for (const std::string& format : formats) {
        const std::string slot = withNumber(format, dwarf);
        // Without a skeleton there is nothing to check against, so all names are kept.
        if (!skeleton || skeleton->findSlot(slot)) {
            slots.push_back(slot);
        }
    }
    return slots;
}

void UI_airen::setSlotsAlpha(SpineNode* dwarf, const std::vector<std::string>& slots, float alpha) const {
    if (!dwarf) {
        return;
    }
    for (const std::string& name : slots) {
        if (engine::Slot* slot = dwarf->findSlot(name)) {
            // Only the alpha changes: the slot keeps its picture and tint, so setting 1 later
            // brings the garment back as it was.
            slot->color.a = alpha;
        }
    }
}

// Only the decorations chosen in the decoration house, and only for the dwarfs that had a turn.
void UI_airen::showDecorations(int dwarf) {
    SpineNode* skeleton = dwarfSkeleton(dwarf);
    // All decorations go off before the chosen ones come on, so a dwarf without an entry ends up
    // with none.
    setSlotsAlpha(skeleton, _decorSlots, 0);
    const auto& chosen = handOvers().dwarfDecorations;
    if (dwarf > static_cast<int>(chosen.size())) {
        return;
    }
    // The choices are indexes from 0: an entry {0, 1} shows "zhuangshi1" and "zhuangshi2". Indexes
    // outside the slot list are skipped.
    for (int k : chosen[static_cast<size_t>(dwarf - 1)]) {
        if (k >= 0 && k < static_cast<int>(_decorSlots.size())) {
            setSlotsAlpha(skeleton, {_decorSlots[static_cast<size_t>(k)]}, 1);
        }
    }
}

// Dwarf n on the parent; null, with the stand-in taken away, when its skeleton did not load.
SpineNode* UI_airen::loadDwarf(engine::Node* parent, int n) const {
    SpineNode* dwarf = GameOther::create_skeleton(parent, withNumber("airen%d", n), "daiji",
                                                  kPlaces[static_cast<size_t>(n - 1)].position, true);
    // A node can come back with empty skeleton data, so the pointer alone does not prove that the
    // dwarf loaded.
    if (dwarf && !dwarf->getSkeletonData().isEmpty()) {
        return dwarf;
    }
    engine::log("UI_airen: dwarf %d has no skeleton; it stays away", n);
    if (dwarf) {
        dwarf->removeFromParent();
    }
    return nullptr;
}

void UI_airen::initSkeleton() {
    engine::Node* parent = layoutChild("airendonghua");
    if (!parent) {
        parent = readerUINode;
    }
    // Filled with nulls first, so that a dwarf that fails to load leaves a gap and the others keep
    // their index.
    _dwarfs.assign(kDwarfCount, nullptr);
    const bool again = isSecondVisit();
    for (int i = 0; i < kDwarfCount; ++i) {
        const int n = i + 1;
        SpineNode* dwarf = loadDwarf(parent, n);
        if (!dwarf) {
            continue;
        }
        dwarf->setScale(kPlaces[i].scale);
        _dwarfs[static_cast<size_t>(i)] = dwarf;
        if (again) {
            showDecorations(n);
        } else {
            // Hides just the drawn garment; the dwarf keeps the rest of its clothes.
            setSlotsAlpha(dwarf, garmentSlots(n, _clothesKind[static_cast<size_t>(i)]), 0);
            setSlotsAlpha(dwarf, _decorSlots, 0);
        }
        // dwarfAt passes over invisible dwarfs, so one that has not appeared takes neither drop
        // nor touch.
        dwarf->setVisible(false);
        const float distance = dwarf->getBoundingBox().size.width * 2;
        // The first visit brings the dwarfs from the left, the highest number first; the second
        // brings them from the right, dwarf 1 first.
        const float delay = again ? (i + 1) * kStepDelay : (kDwarfCount - i) * kStepDelay;
        GameOther::nodeEaseMoveInOrOut(dwarf, !again, true, delay, distance);
        runAction(
            engine::Sequence::create(engine::DelayTime::create((i + 1) * kStepDelay),
                                     engine::CallFunc::create([] { GameSoundManager::playEffect("airenmove.mp3"); })));
    }
}

// The dwarf box that holds the point itself comes first, then the first that meets the finger square.
int UI_airen::dwarfAt(const engine::Vec2& point, int a) const {
    // Two passes, so that a dwarf right under the finger wins over an earlier neighbour whose box
    // merely meets the square. With a = 100 the second pass still accepts a point up to 50 units
    // outside a box.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < _dwarfs.size(); ++i) {
            SpineNode* dwarf = _dwarfs[i];
            if (!dwarf || !dwarf->isVisible() || !dwarf->getParent()) {
                continue;
            }
            const engine::Rect box = dwarf->getBoundingBox();
            // The bounding box is in the parent's coordinates, so the point has to be brought
            // there too.
            const engine::Vec2 p = dwarf->getParent()->convertToNodeSpace(point);
            const float half = pass == 0 ? 0 : a * 0.5f;
            const engine::Rect finger(p.x - half, p.y - half, half * 2, half * 2);
            if (pass == 0 ? box.containsPoint(p) : box.intersectsRect(finger)) {
                return static_cast<int>(i) + 1;
            }
        }
    }
    return 0;
}

// The number in the picture's name and the kind in the name (or, without one, the cell's) must match.
bool UI_airen::fits(int dwarf, engine::Sprite* icon) const {
    const int number = static_cast<int>(GameOther::to_float(icon->getName()));
    int kind = kindInName(icon->getName());
    if (kind < 0 && icon->getParent()) {
        kind = static_cast<int>(icon->getParent()->getUserDataFloat());
    }
    // Indexes without a check, so the caller has to rule out dwarf 0 first, as listEnded does.
    return number == dwarf && kind == _clothesKind[static_cast<size_t>(dwarf - 1)];
}

void UI_airen::listEnded(engine::Vec2 point, engine::Sprite* icon, int index) {
    if (!icon || isSecondVisit()) {
        return;
    }
    // The finger square is as wide as the dragged picture, so it is enough for the garment to
    // overlap the dwarf.
    const int dwarf = dwarfAt(point, static_cast<int>(icon->getContentSize().width));
    // A miss or a wrong dwarf changes nothing here, and the garment keeps its place in the list.
    if (dwarf == 0 || !fits(dwarf, icon)) {
        return;
    }
    dress(dwarf, icon, index);
}

void UI_airen::dress(int dwarf, engine::Sprite* icon, int index) {
    GameSoundManager::playEffect(kTiedongxiSound);
    GameSoundManager::playEffect(_finishVoices[static_cast<size_t>(_voiceIndex)]);
    // Goes round 0, 1, 2, 0, so the modulus must equal the number of voices set in initData.
    _voiceIndex = (_voiceIndex + 1) % 3;
    if (_list) {
        _list->onEndCallBackManural();
    }
    SpineNode* skeleton = dwarfSkeleton(dwarf);
    setSlotsAlpha(skeleton,
                  garmentSlots(dwarf, kindInName(icon->getName()) < 0 ? _clothesKind[static_cast<size_t>(dwarf - 1)]
                                                                      : kindInName(icon->getName())),
                  1);
    // Comes after the last use of the icon, because its list entry is removed here.
    removeListIndex(index);
    // The skeleton cannot be null: dwarfAt returns only dwarfs that are on stage.
    skeleton->setAnimation(0, "donghua", false);
    const engine::Rect box = skeleton->getSkeleton().getBounds();
    // Placed at the middle of the right edge: bounds from (10, 20), 100 wide and 300 high, give
    // (110, 170).
    GameOther::create_particle(skeleton, "airendress.plist",
                               engine::Vec2(box.origin.x + box.size.width, box.origin.y + box.size.height / 2), 1, "");
}

void UI_airen::removeListIndex(int index) {
    if (!_list) {
        return;
    }
    _list->removeEntry(static_cast<size_t>(index));
    // Everything below happens once, when the last garment has gone.
    if (!_list->getIconSprites().empty()) {
        return;
    }
    popNextButton();
    GameOther::create_particle(readerUINode, kFallingscrapEffect, engine::Vec2(512, 768), 1, "");
    GameSoundManager::playEffect(kPraise1Sound);
    if (engine::Node* panel = _list->getListRoot()) {
        panel->runAction(engine::MoveBy::create(0.5f, engine::Vec2(0, 300 * GameOther::getWindwoHeightScale())));
    }
}

void UI_airen::popNextButton() {
    engine::Sprite* next = MenuLayer::_backMenuSprite;
    if (!next) {
        return;
    }
    // Starts from nothing and swells slightly past its final size before settling.
    next->setScale(0);
    next->setVisible(true);
    next->runAction(
        engine::EaseBackOut::create(engine::ScaleTo::create(kNextPopTime, GameOther::getWindowSmallScale())));
}

// No wrong drop gives 0, 1 to 10 give 1, and 11 or more give 2.
int UI_airen::ratingFor(int wrongDrops) {
    if (wrongDrops <= 0) {
        return 0;
    }
    return wrongDrops <= 10 ? 1 : 2;
}

// The misses come from the hand-overs, so the rating judges the decorating, not the drops made in
// this scene.
void UI_airen::showResult() { GameOther::show_result(readerUINode, ratingFor(handOvers().dwarfDecorationMisses)); }

bool UI_airen::touchResultButton(const engine::Vec2& p) {
    engine::Node* ok = readerUINode ? readerUINode->getChildByTag(kTagResultButton) : nullptr;
    if (!ok) {
        return false;
    }
    // While an action runs on the button, further taps do not start the loading again.
    if (GameOther::getIsClickNode(ok, p) && ok->getNumberOfRunningActions() == 0) {
        GameOther::anniuEffect1(ok);
        GameScene::setLoading(GameScene::gameScene, houseStreetReturn, 1.0f, false);
    }
    // True even when the tap missed the button: once it is there, camera and dwarfs no longer
    // react.
    return true;
}

void UI_airen::takePhoto() {
    GameSoundManager::playEffect(kCameraSound);
    PrintScreen::openForAlbum();
    popNextButton();
    if (GameScene::gameScene && GameScene::gameScene->_menuLayer) {
        GameScene::gameScene->_menuLayer->unlock();
    }
}

// An idle dwarf that is touched speaks and moves.
void UI_airen::talk(const engine::Vec2& p) {
    const int dwarf = dwarfAt(p, 1);
    if (dwarf == 0) {
        return;
    }
    SpineNode* skeleton = dwarfSkeleton(dwarf);
    engine::TrackEntry* current = skeleton->getCurrent(0);
    // Both tests are needed: a dwarf already in "donghua" must not start over, and one still
    // sliding in must not speak.
    if (current && current->getAnimationName() == "daiji" && skeleton->getNumberOfRunningActions() == 0) {
        GameSoundManager::playEffect(_dwarfVoices[static_cast<size_t>(dwarf - 1)]);
        skeleton->setAnimation(0, "donghua", false);
    }
}

bool UI_airen::onTouchBeganVirtual(engine::Touch* touch) {
    const engine::Vec2 p = touch->getLocation();
    if (touchResultButton(p)) {
        return false;
    }
    // Looked up without layoutChild, which would log a missing camera at each touch.
    engine::Node* camera = readerUINode ? readerUINode->getChildByName("cam_airen") : nullptr;
    if (camera && GameOther::getIsClickNode(camera, p)) {
        takePhoto();
    }
    // Also runs after a camera touch, so a dwarf at the same point can answer.
    talk(p);
    return false;
}

// Nothing to follow: onTouchBeganVirtual claims no touch, and garment drops come in through
// listEnded.
void UI_airen::onTouchMovedVirtual(engine::Touch*) {}
void UI_airen::onTouchEndedVirtual(engine::Touch*) {}
void UI_airen::onVirtualDropBegin(engine::Touch*) {}
void UI_airen::onVirtualDropMove(engine::Touch*) {}
void UI_airen::onVirtualDropEnd(engine::Touch*) {}
void UI_airen::listBegin(const engine::Vec2&, engine::Node*) {}
void UI_airen::listMoved(engine::Touch*, engine::Sprite*, engine::Sprite*) {}
