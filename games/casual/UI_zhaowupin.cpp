/*
 * Runs a search game in which tapping a cover slides it away for a moment and tapping a thing
 * exposed by it sends a copy flying to the list. The state that ties both halves together is a
 * user-data flag on each cover: 1 while it is away, 0 at rest. Each touch end first looks for a
 * find, then for a cover to move. A find passes through flyIntoList to removeListIndex, and the
 * removal that empties the list calls finish. onRun has to come first, since it creates the list,
 * clears the flags and records the home poses.
 */
#include "games/casual/UI_zhaowupin.h"

#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "mediators/UI_List.h"
#include "state/CommonAssets.h"
#include "state/DesignPoints.h"
#include "state/GameOther.h"

namespace {

const char* const kStool = "dengzi_yanshi";
const char* const kPaper = "zhi_yanshi";
const char* const kWatch = "biao_zhaodongxi";
const char* const kPillow = "baozhen_zhaodongxi";

// An ease-back-out move together with a turn, both kPoseMove long.
engine::Action* poseChange(const engine::Vec2& position, float rotation) {
    return engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(UI_zhaowupin::kPoseMove, position)),
                                 engine::RotateTo::create(UI_zhaowupin::kPoseMove, rotation));
}

// Reaches direct children and no deeper, so onRun calls it separately for the layout root and for
// the two containers inside it.
void clearFlags(engine::Node* parent) {
    if (!parent) {
        return;
    }
    for (engine::Node* child : parent->getChildren()) {
        child->setUserDataInt(0);
    }
}

}  // namespace

UI_zhaowupin* UI_zhaowupin::create() { return engine::createAutoreleased<UI_zhaowupin>(); }

void UI_zhaowupin::onEnter() {
    onRun();
    ButtonMediator::onEnter();
}

void UI_zhaowupin::onRun() {
    ButtonMediator::instance = this;
    _canTouch = true;
    _praiseCount = 0;
    _list = UI_List::create(kZhaowupinUiLayout, "bottom", 2);
    addChild(_list);
    _list->setOwner(this);
    _list->initListContent(listFindItems, true, nullptr);

    clearFlags(getReaderUINode());
    clearFlags(layoutChild("hide"));
    clearFlags(layoutChild("click"));
    GameOther::create_skeleton(layoutChild("chuangliandonghua"), "chaunglian", "daiji2", kDesignCentre, true);
    // Home poses are recorded while everything is at rest. Read later, they could be taken in the
    // middle of a move, and the node would then settle in the wrong place.
    if (engine::Node* paper = layoutChild(kPaper)) {
        _paperHome = paper->getPosition();
        _paperRotation = paper->getRotation();
    }
    if (engine::Node* watch = layoutChild(kWatch)) {
        _watchHome = poseOf(watch);
    }
    if (engine::Node* stool = layoutChild(kStool)) {
        _stoolHome = poseOf(stool);
    }
}

// Touches are refused from a normal find until removeListIndex opens them again.
bool UI_zhaowupin::onTouchBeganVirtual(engine::Touch*) { return _canTouch; }

void UI_zhaowupin::onTouchMovedVirtual(engine::Touch*) {}

void UI_zhaowupin::onTouchEndedVirtual(engine::Touch* touch) {
    // Finds come before covers. In the other order a tap would raise a cover's flag and at once
    // find the thing beneath it, before the cover had moved.
    checkClickHideNode(touch);
    checkClickNode(touch);
}

// Covers ---------------------------------------------------------------------------------------------

void UI_zhaowupin::checkClickNode(engine::Touch* touch) {
    const engine::Vec2 p = touch->getLocation();
    engine::Node* covers = layoutChild("click");
    engine::Node* poses = layoutChild("yanshiweiyi");
    if (covers && poses) {
        const auto& children = covers->getChildren();
        // Covers and their aside poses are paired by child index, so the order in the layout
        // matters; the loop ends with the shorter of the two lists.
        for (size_t i = 0; i < children.size() && i < poses->getChildren().size(); ++i) {
            engine::Node* cover = children[i];
            if (!isFlagged(cover) && hit(cover, p)) {
                // Reading the home pose at the tap works here because the flag drops only once the
                // cover is back, so an unflagged cover is at rest.
                moveCoverAside(cover, poses->getChildren()[i], poseOf(cover));
                return;
            }
        }
    }
    engine::Node* stool = layoutChild(kStool);
    engine::Node* paper = layoutChild(kPaper);
    if (stool && !isFlagged(stool) && hit(stool, p)) {
        // The watch and the paper ride along only if the stool really moves, which needs its aside
        // node in the layout.
        if (moveCoverAside(stool, layoutChild("dengzi"), _stoolHome)) {
            moveFollower(layoutChild(kWatch), layoutChild("biaowithdengzi"), _watchHome);
            moveFollower(paper, layoutChild("zhiwithdengzi"), {_paperHome, _paperRotation});
        }
        return;
    }
    // The paper rides on the stool while the stool is aside.
    if (paper && !isFlagged(paper) && !isFlagged(stool) && hit(paper, p)) {
        moveCoverAside(paper, layoutChild("zhi"), {_paperHome, _paperRotation});
    }
}

bool UI_zhaowupin::moveCoverAside(engine::Node* cover, engine::Node* aside, const Pose& home) {
    if (!aside) {
        return false;
    }
    GameSoundManager::playEffect(kCorrectSound);
    // The flag goes up before the move and down in the last step, so a cover counts as away for
    // 0.5 + 2 + 0.5 = 3 seconds, both moves included. Meanwhile a second tap cannot restart it.
    cover->setUserDataInt(1);
    cover->runAction(engine::Sequence::create(
        poseChange(aside->getPosition(), aside->getRotation()), engine::DelayTime::create(kAsideTime),
        poseChange(home.position, home.rotation), engine::CallFunc::create([cover] { cover->setUserDataInt(0); })));
    return true;
}

void UI_zhaowupin::moveFollower(engine::Node* follower, engine::Node* aside, const Pose& home) {
    if (!follower || !aside) {
        return;
    }
    // A follower taken along in the middle of its own move rides with the stool from now on.
    follower->stopAllActions();
    // Stopping the actions also drops the step that would have lowered the paper's flag, so it is
    // lowered by hand; otherwise the paper could not be tapped again. A riding paper thus stays
    // unflagged and does not expose the watch.
    follower->setUserDataInt(0);
    follower->runAction(engine::Sequence::create(poseChange(aside->getPosition(), aside->getRotation()),
                                                 engine::DelayTime::create(kAsideTime),
                                                 poseChange(home.position, home.rotation)));
}

// Finding --------------------------------------------------------------------------------------------

// One find per touch: the first uncovered thing that is hit and asked for.
void UI_zhaowupin::checkClickHideNode(engine::Touch* touch) {
    const engine::Vec2 p = touch->getLocation();
    engine::Node* items = layoutChild("hide");
    engine::Node* covers = layoutChild("click");
    if (items && covers) {
        const auto& children = items->getChildren();
        // Thing i belongs to cover i and can be found only while that cover's flag is up. When
        // find returns false because the list does not ask for the thing, the loop goes on, so an
        // overlapping one can still match.
        for (size_t i = 0; i < children.size() && i < covers->getChildren().size(); ++i) {
            if (isFlagged(covers->getChildren()[i]) && hit(children[i], p) && find(children[i], true)) {
                return;
            }
        }
    }
    engine::Node* watch = layoutChild(kWatch);
    // The watch depends on the paper's flag and the pillow on the stool's, instead of on the index
    // pairing above.
    if (isFlagged(layoutChild(kPaper)) && hit(watch, p)) {
        find(watch, false);
        return;
    }
    engine::Node* pillow = layoutChild(kPillow);
    if (isFlagged(layoutChild(kStool)) && hit(pillow, p)) {
        find(pillow, false);
    }
}

bool UI_zhaowupin::find(engine::Node* item, bool normal) {
    // A negative result means the name is not on the list; such a tap has no effect and no sound.
    const int entry = _list->findEntry(item->getName());
    if (entry < 0) {
        return false;
    }
    GameSoundManager::playEffect(kLiftbuttonSound);
    if (!normal) {
        GameSoundManager::playEffect(kTiedongxiSound);
    }
    // Counts before testing, so praise comes with finds 3, 6, 9 and so on.
    if (++_praiseCount % kPraiseEvery == 0) {
        GameScene::playBiaoYangMp3();
    }
    if (normal) {
        // Other finds leave touches open, so their flights can overlap with further taps.
        _canTouch = false;
    }
    flyIntoList(item, entry, normal);
    return true;
}

void UI_zhaowupin::flyIntoList(engine::Node* item, int entry, bool normal) {
    item->setVisible(false);
    const std::string name = item->getName();
    // The name is captured rather than the entry index, because another removal may shift the list
    // before the thing lands.
    auto land = engine::CallFunc::create([this, name, normal] {
        if (normal) {
            GameSoundManager::playEffect(kTiedongxiSound);
        }
        removeListIndex(name);
    });
    engine::Sprite* clone = GameOther::cloneSprite(dynamic_cast<engine::Sprite*>(item));
    if (!clone) {
        // Without a sprite to copy there is no flight, and the landing runs directly.
        runAction(land);
        return;
    }
    clone->setVisible(true);
    clone->setScale(GameOther::getWindowSmallScale());
    addChild(clone, 1);
    // The thing and its copy have different parents, so the position goes through world space.
    clone->setPosition(convertToNodeSpace(item->getWorldPosition()));
    const engine::Vec2 target = convertToNodeSpace(_list->entryTarget(static_cast<size_t>(entry)));
    clone->runAction(
        engine::Sequence::create(engine::MoveTo::create(kFlight, target), land, engine::RemoveSelf::create()));
}

void UI_zhaowupin::removeListIndex(const std::string& item) {
    const int entry = _list->findEntry(item);
    if (entry < 0 || !_list->removeEntry(static_cast<size_t>(entry))) {
        return;
    }
    // Touches open again after the list's reload delay rather than on landing.
    runAction(engine::Sequence::create(engine::DelayTime::create(UI_List::kReloadDelay),
                                       engine::CallFunc::create([this] { _canTouch = true; })));
    if (_list->entryCount() == 0) {
        finish();
    }
}

void UI_zhaowupin::finish() {
    if (engine::Node* panel = getListPanel()) {
        // The panel drops by twice its displayed height: 300 units at scale 0.5 are 150, so it
        // moves down 300.
        const float height = panel->getContentSize().height * panel->getScaleY();
        panel->runAction(engine::MoveBy::create(kPoseMove, engine::Vec2(0, -2 * height)));
    }
    GameOther::create_particle(getReaderUINode(), kRisingheartEffect, engine::Vec2(512, 0), 1, "");
    GameSoundManager::playEffect(kPraise4Sound);
    // The scene change waits kTangramDelay, which leaves the panel, particles and praise time to
    // play.
    GameScene::setLoading(GameScene::gameScene, houseTangram, kTangramDelay, false);
}

// Null until onRun has created the list.
engine::Node* UI_zhaowupin::getListPanel() const {
    return _list ? _list->getListRoot()->findDescendantByName("zhuomian1") : nullptr;
}

engine::Node* UI_zhaowupin::layoutChild(const std::string& name) const {
    return getReaderUINode() ? getReaderUINode()->getChildByName(name) : nullptr;
}

bool UI_zhaowupin::hit(engine::Node* node, const engine::Vec2& p) const {
    return GameOther::getIsClickNode(node, p, false, false);
}
