/*
 * Runs a drag puzzle in which each picture belongs on the silhouette with the same child index. A
 * touch picks a picture and stores its index in _pickIndex; the release tests the dragged icon
 * against the silhouettes and either seats the picture or counts a miss. Once enough pictures are
 * placed, the result panel appears after a delay with a rating taken from the misses. From then on
 * touches go only to its OK button, which leads back to the street.
 */
#include "games/casual/UI_pintu.h"

#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "state/CommonAssets.h"
#include "state/GameOther.h"

namespace {

// The result panel's OK button.
constexpr int kTagResultButton = 2000;
// The side of the square around the drop's test point.
constexpr int kDropSquare = 30;
constexpr float kPop = 0.5f;
constexpr float kPopScale = 1.2f;
constexpr float kStreetDelay = 1;
constexpr int kManyMisses = 10;

}  // namespace

UI_pintu* UI_pintu::create() { return engine::createAutoreleased<UI_pintu>(); }

bool UI_pintu::init() {
    if (!ButtonMediator::init()) {
        return false;
    }
    _missCount = 0;
    _placedCount = 0;
    return true;
}

// No miss gives 0, 1 to 10 misses give 1, and 11 or more give 2.
int UI_pintu::ratingFor(int misses) {
    if (misses == 0) {
        return 0;
    }
    return misses <= kManyMisses ? 1 : 2;
}

bool UI_pintu::onTouchBeganVirtual(engine::Touch* touch) {
    const engine::Vec2 p = touch->getLocation();
    // While the panel's button exists no picture can be picked, even if the tap misses the button.
    if (getReaderUINode() && getReaderUINode()->getChildByTag(kTagResultButton)) {
        touchResultButton(p);
        return false;
    }
    return pickPicture(touch, p);
}

void UI_pintu::onTouchMovedVirtual(engine::Touch*) {}

// Expects the caller to have checked that the layout and the button exist; both are used
// unchecked.
bool UI_pintu::touchResultButton(const engine::Vec2& p) {
    engine::Node* ok = getReaderUINode()->getChildByTag(kTagResultButton);
    if (ok->getNumberOfRunningActions() > 0 || !GameOther::getIsClickNode(ok, p, false, false)) {
        return false;
    }
    GameOther::anniuEffect1(ok);
    GameScene::setLoading(GameScene::gameScene, houseStreetReturn, kStreetDelay, false);
    return true;
}

bool UI_pintu::pickPicture(engine::Touch* touch, const engine::Vec2& p) {
    engine::Node* pictures = layoutChild("dongwu_wai");
    if (!pictures) {
        return false;
    }
    const auto& children = pictures->getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        engine::Node* picture = children[i];
        const std::string& name = picture->getName();
        // The opacity is the only mark of a placed picture, so nothing else may give a picture
        // this value. Children whose name starts with an underscore cannot be picked.
        if (picture->getOpacity() == kPlacedOpacity || (!name.empty() && name[0] == '_') ||
            !GameOther::getIsClickNode(picture, p, false, false)) {
            continue;
        }
        GameSoundManager::playEffect(kNaqiwupinSound);
        // Counts the skipped children too, because it is compared with the silhouette's child
        // index on the drop.
        _pickIndex = static_cast<int>(i);
        setTouchNode(touch, picture);
        return true;
    }
    return false;
}

void UI_pintu::onTouchEndedVirtual(engine::Touch* touch) {
    if (!_dropIcon || !_dropTargetNode) {
        return;
    }
    if (!placeOnSilhouette(touch)) {
        // Every failed drop counts, including one that lands far from all silhouettes.
        ++_missCount;
        return;
    }
    if (_placedCount >= kAnimalCount && !_resultShown) {
        _resultShown = true;
        engine::Node* root = getReaderUINode();
        // Fixed now, so nothing that happens during the delay can change the rating.
        const int rating = ratingFor(_missCount);
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kResultDelay),
            engine::CallFunc::create([root, rating] { GameOther::show_result(root, rating); })));
    }
}

// The test point is the icon's upper left corner, in world space as the silhouettes are tested.
bool UI_pintu::placeOnSilhouette(engine::Touch* touch) {
    engine::Node* silhouettes = layoutChild("dongwu_li");
    engine::Node* pictures = layoutChild("dongwu_wai");
    if (!silhouettes || !pictures) {
        return false;
    }
    const engine::Vec2 touchPoint = touch->getLocation();
    const engine::Size size = _dropIcon->getContentSize();
    const engine::Vec2 scale = GameOther::getNodeToParentScale(_dropIcon);
    // Takes the touch as the icon's centre. A touch at (200, 300) with a 100 by 80 icon at scale
    // 0.5 tests (175, 320).
    const engine::Vec2 test(touchPoint.x - size.width * scale.x / 2, touchPoint.y + size.height * scale.y / 2);
    const auto& targets = silhouettes->getChildren();
    for (size_t j = 0; j < targets.size(); ++j) {
        if (!GameOther::getIsClickRectNode(targets[j], test, kDropSquare, false)) {
            continue;
        }
        GameSoundManager::playEffect(kTiedongxiSound);
        // A wrong silhouette plays the sound too, but the search goes on, since the square may
        // also touch the right one.
        if (static_cast<int>(j) == _pickIndex && j < pictures->getChildren().size()) {
            place(pictures->getChildren()[j], targets[j]);
            return true;
        }
    }
    return false;
}

void UI_pintu::place(engine::Node* picture, engine::Node* silhouette) {
    picture->setOpacity(kPlacedOpacity);
    ++_placedCount;
    engine::Node* parent = picture->getParent();
    // The icon's position is in this layer's space, so it goes through world space to the
    // parent's. It is read before onEndCallBackManural ends the drag, so the picture sets off from
    // where it was dropped.
    picture->setPosition(parent->convertToNodeSpace(convertToWorldSpace(_dropIcon->getPosition())));
    onEndCallBackManural();
    const engine::Size size = picture->getContentSize();
    // Treats the silhouette's position as its upper left corner and moves half the picture's size
    // right and down. A silhouette at (100, 400) with a 60 by 40 picture gives (130, 380).
    const engine::Vec2 seat = parent->convertToNodeSpace(silhouette->getParent()->convertToWorldSpace(
        silhouette->getPosition() + engine::Vec2(size.width / 2, -size.height / 2)));
    picture->setScale(kPopScale);
    picture->runAction(engine::Spawn::create(engine::EaseBackOut::create(engine::ScaleTo::create(kPop, 1)),
                                             engine::MoveTo::create(kPop, seat)));
    picture->setVisible(true);
}

// Null when the layout or the child is missing; callers must check.
engine::Node* UI_pintu::layoutChild(const char* name) const {
    return getReaderUINode() ? getReaderUINode()->getChildByName(name) : nullptr;
}
