// The table house's touches: picking a piece, food or the napkin up, dragging it, and what a drop means.
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "games/casual/TableCategories.h"
#include "games/casual/UI_canzhuo.h"
#include "state/CommonAssets.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"

namespace {

// Turns touches into moves at the table, with _drag holding the one item in hand. A touch's start
// picks a piece, rings the bell, or takes plate food or the napkin; moves carry the item along,
// and the end or a cancel settles it. Pieces go to layOnTable or serveOnPlate depending on the
// phase, then showNextVariant readies the category's next piece. Food and napkin drops look for an
// animal under the finger and hand over to the guests' code. The running actions of nodes serve as
// state too: they tell which shadows are lit and which items are still gliding home.
const engine::Vec2 kNotRecorded(-1, -1);
// Added after the point is converted, so it counts in the space of the item's parent. A held piece
// is therefore not at the touch point: piece drops are tested at the piece's own position, food
// and napkin drops at the finger.
const engine::Vec2 kAboveFinger(0, 80);
constexpr int kDragged = 1;
// A plate place whose food occupies it in this round; a full group starts a new round.
constexpr int kPlateOccupied = 1;

engine::Node* childAt(engine::Node* parent, int index) {
    // A null parent or an index out of range gives null, so lookups can be nested without checks
    // in between.
    if (!parent || index < 0 || static_cast<size_t>(index) >= parent->getChildren().size()) {
        return nullptr;
    }
    return parent->getChildren()[index];
}

engine::Node* firstChild(engine::Node* node) { return childAt(node, 0); }

bool isDragged(engine::Node* node) { return node && node->getUserDataInt() == kDragged; }

engine::Vec2 worldPositionOf(engine::Node* node) {
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

bool nameContains(engine::Node* node, const std::string& part) {
    return node->getName().find(part) != std::string::npos;
}

// A shadow's pop-in, then its slow blinking for as long as the drag lasts.
void popInAndBlink(engine::Node* shadow) {
    shadow->setScale(0);
    shadow->setOpacity(255);
    // Two actions run side by side: one pops the shadow in over half a second, the other fades it
    // out and in with a two-second period until hideShadow stops it.
    shadow->runAction(engine::Sequence::create(engine::Show::create(),
                                               engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1))));
    shadow->runAction(
        engine::RepeatForever::create(engine::Sequence::create(engine::FadeOut::create(1), engine::FadeIn::create(1))));
}

void hideShadow(engine::Node* shadow) {
    // Hiding alone is not enough: lightShadows skips a shadow with running actions, so a blink
    // left running would keep it dark in the next drag.
    shadow->stopAllActions();
    shadow->setVisible(false);
}

}  // namespace

// One pick a touch: the first step that picks something ends the touch's picking.
bool UI_canzhuo::onTouchBeganVirtual(engine::Touch* touch) {
    const engine::Vec2 point = touch->getLocation();
    // The order decides which one wins where they overlap: tray, bell, plate food, napkin.
    if (!pickPiece(point) && !ringBell(point) && !pickPlateFood(point)) {
        pickNapkin(point);
    }
    return true;
}

// The piece of a category at a variant: a tray container's child, or a desk child past its plate graphic.
engine::Node* UI_canzhuo::pieceOf(int category, int& variant) const {
    // While laying, the path is tray slot, its first child, then the variant.
    if (!isFoodPhase()) {
        return childAt(firstChild(childAt(_tray, category)), variant);
    }
    engine::Node* desk = childAt(_foodDesk, category);
    engine::Node* piece = childAt(desk, variant);
    // The variant is changed for the caller as well. With desk children plate, a, b, variant 0
    // meets the plate graphic and becomes 1, which gives a.
    if (piece && tablecategory::isPlateGraphic(piece->getName())) {
        ++variant;
        piece = childAt(desk, variant);
    }
    return piece;
}

bool UI_canzhuo::pickPiece(const engine::Vec2& point) {
    if (!_tray) {
        return false;
    }
    // The tray's slots are the touch areas in the food phases too; a hit on slot 2 then picks from
    // desk 2, so tray and desk must keep their categories in the same order.
    const auto& children = _tray->getChildren();
    for (size_t i = 0; i < children.size() && i < static_cast<size_t>(tablecategory::kCount); ++i) {
        engine::Node* slot = children[i];
        // A child whose name starts with an underscore is not a slot, but it still uses up an
        // index, since the category is the child's position.
        if (slot->getName().rfind('_', 0) == 0 || !GameOther::getIsClickNode(slot, point, true, false)) {
            continue;
        }
        const int category = static_cast<int>(i);
        int variant = _variantOf[category];
        engine::Node* piece = pieceOf(category, variant);
        if (!piece) {
            return false;
        }
        GameSoundManager::playEffect(kNaqiwupinSound);
        _pickCategory = category;
        _pickVariant = variant;
        // The home position is recorded once per category, before the first drag moves the piece,
        // and is shared by all its variants. Pop-ins, placed pieces and misses go back to it.
        if (_itemOrigin[category] == kNotRecorded) {
            _itemOrigin[category] = piece->getPosition();
        }
        // The piece may still be popping in or falling from a miss. Its pending actions would hide
        // it or send it home while in the hand, and its scale may be anywhere on the way to 1.
        if (piece->getNumberOfRunningActions() > 0) {
            piece->stopAllActions();
            piece->setPosition(_itemOrigin[category]);
            piece->setScale(1);
        }
        piece->setVisible(true);
        const engine::Vec2 target = piece->getParent()->convertToNodeSpace(point) + kAboveFinger;
        // The piece glides up to its place above the finger; the first move cuts this short and
        // takes over.
        piece->runAction(engine::MoveTo::create(0.2f, target));
        piece->setUserDataInt(kDragged);
        _drag.piece = piece;
        return true;
    }
    return false;
}

bool UI_canzhuo::ringBell(const engine::Vec2& point) {
    if (!_bell || _bell->getUserDataInt() == kBellRung ||
        !GameOther::getIsClickNode(layoutChild("lingdangquyu"), point, false, false)) {
        return false;
    }
    GameSoundManager::playEffect("animalring.mp3");
    GameSoundManager::playBgSound("bgm_animal3.mp3");
    GameOther::removeClickHandFunc(this);
    SpineNode* bell = _bell;
    // Track 1 carries the ring, and its end sends the bell away up to the right. Another track's
    // end, such as the idle's on track 0, plays the idle once more.
    bell->setCompleteListener([bell](engine::TrackEntry* entry) {
        if (entry->getTrackIndex() == 1) {
            bell->runAction(engine::EaseBackIn::create(engine::MoveBy::create(0.3f, engine::Vec2(100, 500))));
        } else {
            bell->setAnimation(0, "daiji", false);
        }
    });
    bell->setAnimation(1, "yaoling", false);
    // From here on ringBell refuses taps, so the guests are sent for once.
    bell->setUserDataInt(kBellRung);
    runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::CallFunc::create([this] { animalIn(); })));
    return true;
}

bool UI_canzhuo::pickPlateFood(const engine::Vec2& point) {
    engine::Node* plates = layoutChild("shiwuweizhi");
    if (!canFeed() || !plates) {
        return false;
    }
    for (engine::Node* place : plates->getChildren()) {
        engine::Node* food = firstChild(place);
        // Food still gliding home is passed over, because its position would be stored as the
        // origin to return to. An empty plate has no food to take.
        if (!food || food->getNumberOfRunningActions() > 0 || !GameOther::getIsClickNode(food, point, false, false)) {
            continue;
        }
        GameSoundManager::playEffect(kNaqiwupinSound);
        // Stored before followFinger moves the food.
        _drag.origin = food->getPosition();
        _drag.food = food;
        food->setUserDataInt(kDragged);
        followFinger(food, point);
        return true;
    }
    return false;
}

// A napkin still gliding back cannot be taken: its start would be stored mid-flight.
bool UI_canzhuo::pickNapkin(const engine::Vec2& point) {
    engine::Node* places = layoutChild("canjuweizhi1");
    engine::Node* napkinPlace = places ? places->getChildByName("canjin") : nullptr;
    // The lookup gives null for a missing place as well, so the check on the napkin below also
    // covers napkinPlace before it is used.
    engine::Node* napkin = firstChild(napkinPlace);
    if (!canTakeNapkin() || !napkin || napkinPlace->getNumberOfRunningActions() > 0 ||
        !GameOther::getIsClickNode(napkin, point, false, false)) {
        return false;
    }
    GameSoundManager::playEffect(kNaqiwupinSound);
    if (readerUINode && readerUINode->getChildByTag(kTagGuideHand)) {
        // Removing the hand also ends its endless loop, so no new ripples appear; those already
        // there are taken off one at a time.
        readerUINode->removeChildByTag(kTagGuideHand);
        while (readerUINode->getChildByTag(kTagGuideRipple)) {
            readerUINode->removeChildByTag(kTagGuideRipple);
        }
    }
    _drag.origin = napkinPlace->getPosition();
    // The place is dragged and carries its picture along, though the hit test is on the picture.
    _drag.napkin = napkinPlace;
    napkinPlace->setUserDataInt(kDragged);
    followFinger(napkinPlace, point);
    return true;
}

void UI_canzhuo::followFinger(engine::Node* item, const engine::Vec2& point) const {
    item->setPosition(item->getParent()->convertToNodeSpace(point) + kAboveFinger);
}

void UI_canzhuo::onTouchMovedVirtual(engine::Touch* touch) {
    const engine::Vec2 point = touch->getLocation();
    if (_drag.piece && _drag.piece->isVisible() && isDragged(_drag.piece)) {
        // The pick-up glide would otherwise keep pulling the piece towards the point where the
        // touch began.
        _drag.piece->stopAllActions();
        followFinger(_drag.piece, point);
        lightShadows();
    } else if (isDragged(_drag.food)) {
        followFinger(_drag.food, point);
        if (engine::Node* shadows = layoutChild("shiwuyinying")) {
            shadows->setVisible(true);
        }
    } else if (isDragged(_drag.napkin)) {
        followFinger(_drag.napkin, point);
    }
}

// The shadows that would take the piece start blinking once a drag (the running actions tell).
void UI_canzhuo::lightShadows() {
    engine::Node* shadows = layoutChild(isFoodPhase() ? "shiwuyinying" : "zhuomianyinying");
    if (!shadows) {
        return;
    }
    for (engine::Node* shadow : shadows->getChildren()) {
        // This runs on every move of a piece, and starting again would throw the shadow back to
        // scale 0 each time.
        if (shadow->getNumberOfRunningActions() > 0) {
            continue;
        }
        // In the food phases all shadows light up, as any of them may take any food; while laying
        // only those named after the category do.
        if (isFoodPhase()) {
            popInAndBlink(shadow);
            continue;
        }
        shadow->setVisible(false);
        // The match is on part of the name, so one tray name can light several shadows: "beizi"
        // would light both beizi1 and beizi2.
        if (nameContains(shadow, _trayNames[_pickCategory])) {
            popInAndBlink(shadow);
        }
    }
}

void UI_canzhuo::onTouchEndedVirtual(engine::Touch* touch) {
    const engine::Vec2 point = touch->getLocation();
    if (_drag.piece && _drag.piece->isVisible() && isDragged(_drag.piece)) {
        dropPiece();
    } else if (isDragged(_drag.food)) {
        dropPlateFood(point);
    } else if (isDragged(_drag.napkin)) {
        dropNapkin(point);
    }
}

void UI_canzhuo::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    letGoAway();
    ButtonMediator::onTouchCancelled(touch, event);
}

// The piece falls off and goes home, plate food and the napkin glide back; the hint shadows go out.
void UI_canzhuo::letGoAway() {
    if (_drag.piece && _drag.piece->isVisible() && isDragged(_drag.piece)) {
        // The shadows must go out here, as no drop test runs to hide them.
        if (engine::Node* shadows = layoutChild(isFoodPhase() ? "shiwuyinying" : "zhuomianyinying")) {
            for (engine::Node* shadow : shadows->getChildren()) {
                hideShadow(shadow);
            }
        }
        // Counts as a miss, so a cancelled touch also moves the category on to its next variant.
        showNextVariant(_drag.piece, false);
    } else if (isDragged(_drag.food)) {
        _drag.food->setUserDataInt(0);
        // While this glide runs, pickPlateFood will not take the food again.
        _drag.food->runAction(engine::MoveTo::create(0.3f, _drag.origin));
        _drag.food = nullptr;
    } else if (isDragged(_drag.napkin)) {
        _drag.napkin->setUserDataInt(0);
        _drag.napkin->runAction(engine::MoveTo::create(0.3f, _drag.origin));
        _drag.napkin = nullptr;
    }
}

void UI_canzhuo::dropPiece() {
    engine::Node* piece = _drag.piece;
    // The local pointer is needed because a successful drop clears _drag.piece before
    // showNextVariant is called.
    const bool placed = isFoodPhase() ? serveOnPlate(piece) : layOnTable(piece);
    showNextVariant(piece, placed);
}

void UI_canzhuo::praise() {
    // One counter serves laying, serving and feeding together; the voice comes on the third,
    // sixth, ninth success and so on.
    if (++_praiseCount % 3 == 0) {
        GameScene::playBiaoYangMp3();
    }
}

// The place a table shadow stands for: a cup place, the tablecloth, or the tableware place of its name.
static engine::Node* placeOfShadow(engine::Node* root, const std::string& shadow) {
    if (!root) {
        return nullptr;
    }
    engine::Node* cups = root->getChildByName("beiziweizhi");
    // The cups are found by index, so their order under beiziweizhi matters: beizi1 is child 0 and
    // beizi2 child 1.
    if (shadow == "beizi1") {
        return childAt(cups, 0);
    }
    if (shadow == "beizi2") {
        return childAt(cups, 1);
    }
    if (shadow == "zhuobu") {
        return root->getChildByName("zhuobu");
    }
    engine::Node* places = root->getChildByName("canjuweizhi1");
    return places ? places->getChildByName(shadow) : nullptr;
}

bool UI_canzhuo::layOnTable(engine::Node* piece) {
    engine::Node* shadows = layoutChild("zhuomianyinying");
    if (!shadows) {
        return false;
    }
    bool placed = false;
    // Taken once before the loop, since a hit sends the piece home while the remaining shadows are
    // still being visited.
    const engine::Vec2 world = worldPositionOf(piece);
    for (engine::Node* shadow : shadows->getChildren()) {
        if (!nameContains(shadow, _trayNames[_pickCategory])) {
            continue;
        }
        engine::Node* target = placeOfShadow(readerUINode, shadow->getName());
        // The first matching shadow hit takes the piece. The loop goes on only to put out the
        // other matching shadows.
        if (!placed && target && GameOther::getIsClickRectNode(shadow, world, 30, false)) {
            praise();
            GameSoundManager::playEffect(kTiedongxiSound);
            _trayPlaced[_pickCategory] = true;
            if (_pickCategory == tablecategory::kNapkin) {
                // Skins count from 1, so variant 0 gives skin 1 and 0 is left to mean no napkin
                // laid yet. Laying another napkin later replaces the choice.
                _napkinSkin = _pickVariant + 1;
            }
            // Must come before the piece is sent home below, because the copy starts from the
            // piece's present position.
            flyClone(piece, target, tablecategory::trayPicture(_pickCategory, _pickVariant), false);
            piece->stopAllActions();
            piece->setVisible(false);
            piece->setPosition(_itemOrigin[_pickCategory]);
            _drag.piece = nullptr;
            placed = true;
        }
        hideShadow(shadow);
    }
    return placed;
}

// A food fills at most one plate of the group its shadow stands for; a full group starts again at its first.
bool UI_canzhuo::serveOnPlate(engine::Node* piece) {
    engine::Node* shadows = layoutChild("shiwuyinying");
    engine::Node* plates = layoutChild("shiwuweizhi");
    if (!shadows || !plates) {
        return false;
    }
    bool placed = false;
    const engine::Vec2 world = worldPositionOf(piece);
    const int size = static_cast<int>(piece->getContentSize().height);
    const int count = static_cast<int>(plates->getChildren().size());
    for (size_t j = 0; j < shadows->getChildren().size(); ++j) {
        engine::Node* shadow = shadows->getChildren()[j];
        if (!placed && GameOther::getIsClickRectNode(shadow, world, size, false)) {
            praise();
            // The first shadow stands for the first half of the plates, any other for the second
            // half. With 6 plates that is 0 to 2 and 3 to 5; with 5 it is 0 to 1 and 2 to 4.
            const int first = j == 0 ? 0 : count / 2;
            const int last = j == 0 ? count / 2 - 1 : count - 1;
            for (int p = first; p <= last; ++p) {
                engine::Node* place = childAt(plates, p);
                if (place->getUserDataInt() == kPlateOccupied) {
                    continue;
                }
                // Set before the check, so the bell can come with the drop that fills the last
                // plate, without waiting for the food to land.
                _plateFilled[p] = true;
                checkShiwuDone();
                place->setUserDataInt(kPlateOccupied);
                flyClone(piece, place, tablecategory::foodPicture(_pickCategory, _pickVariant), true);
                break;
            }
            piece->stopAllActions();
            piece->setVisible(false);
            piece->setPosition(_itemOrigin[_pickCategory]);
            _drag.piece = nullptr;
            placed = true;
            // A full group is freed by the same drop that fills it, so the next search finds a
            // free place. In a group 0 to 2 the third food takes plate 2 and clears all three
            // flags, and the fourth lands on plate 0 and replaces its food. _plateFilled is left
            // as it is.
            bool full = true;
            for (int p = first; p <= last; ++p) {
                full = full && childAt(plates, p)->getUserDataInt() == kPlateOccupied;
            }
            for (int p = first; full && p <= last; ++p) {
                childAt(plates, p)->setUserDataInt(0);
            }
        }
        // All the shadows are hidden here, hit or missed, because lightShadows lights them all in
        // this phase.
        hideShadow(shadow);
    }
    return placed;
}

// A copy of the piece flies to its place; there it becomes the place's only picture.
void UI_canzhuo::flyClone(engine::Node* piece, engine::Node* target, const std::string& picture, bool toPlate) {
    auto* sprite = dynamic_cast<engine::Sprite*>(piece);
    // A piece that is not a sprite cannot be cloned, so the copy is then made from the picture
    // that will be laid.
    engine::Sprite* clone = sprite ? GameOther::cloneSprite(sprite) : engine::Sprite::create(picture);
    const float scale = GameOther::getWindowSmallScale();
    const bool juice = toPlate && picture.find("guozhi") != std::string::npos;
    const engine::Vec2 start = worldPositionOf(piece);
    addChild(clone);
    clone->setScale(scale);
    clone->setPosition(convertToNodeSpace(start));
    if (juice) {
        const float height = clone->getContentSize().height;
        // The same anchor is given to the laid picture on landing, so copy and picture are placed
        // by the same point, a fifth of the way up. For a copy 100 high the position drops by 20.
        clone->setAnchorPoint(engine::Vec2(0.5f, 0.2f));
        clone->setPositionY(clone->getPositionY() - 0.2f * height);
    }
    const engine::Vec2 end = convertToNodeSpace(worldPositionOf(target));
    engine::ActionInterval* flight = engine::MoveTo::create(0.3f, end);
    if (toPlate) {
        // Plate food shrinks on the way to match the 0.7 at which it is laid. The window scale is
        // included because the copy is a child of this layer, not of the plate.
        flight = engine::Spawn::create(flight, engine::ScaleTo::create(0.3f, 0.7f * scale));
    }
    // Runs 0.3 seconds later, so it keeps its own copy of the picture name; the caller's string is
    // gone by then.
    auto land = [this, target, picture, toPlate, juice] {
        // The food a finger holds may be the one replaced here: the drag ends with it.
        if (_drag.food && _drag.food->getParent() == target) {
            _drag.food = nullptr;
        }
        // Keeps a place to one child, which pickPlateFood and pickNapkin rely on when they take
        // the first child as the item.
        target->removeAllChildren();
        engine::Sprite* laid = engine::Sprite::create(picture);
        laid->setPosition(-0.5f, -0.5f);
        if (toPlate) {
            laid->setScale(0.7f);
        }
        if (juice) {
            laid->setAnchorPoint(engine::Vec2(0.5f, 0.2f));
        }
        target->addChild(laid);
        // Tableware is checked once its picture lies on the table; for food, serveOnPlate has
        // already made its check at the drop.
        if (!toPlate) {
            checkDone();
        }
    };
    clone->runAction(engine::Sequence::create(flight, engine::CallFunc::create(land), engine::RemoveSelf::create()));
}

// Every drop, hit or miss, brings the category's next variant; a missed piece falls away and goes home.
void UI_canzhuo::showNextVariant(engine::Node* dropped, bool placed) {
    const int category = _pickCategory;
    _pickVariant = tablecategory::nextVariant(isFoodPhase(), category, _pickVariant);
    _variantOf[category] = _pickVariant;
    // pieceOf may raise this copy past a plate graphic; _variantOf keeps the plain value, and
    // pickPiece makes the same step again.
    int variant = _pickVariant;
    if (engine::Node* next = pieceOf(category, variant)) {
        next->setScale(0);
        next->runAction(engine::Sequence::create(engine::Show::create(),
                                                 engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1))));
        next->setUserDataInt(0);
        // The next piece starts from the category's recorded home, whichever variant it is.
        next->setPosition(_itemOrigin[category]);
    }
    // A placed piece has already been hidden and sent home by the drop.
    if (placed || !dropped) {
        return;
    }
    dropped->setUserDataInt(0);
    dropped->stopAllActions();
    // The piece lands up to 50 to either side at height 0 of its parent: from x = 300, somewhere
    // between 250 and 350.
    const engine::Vec2 away(dropped->getPositionX() + engine::randomInt(-50, 50), 0);
    dropped->runAction(engine::Sequence::create(engine::JumpTo::create(0.5f, away, 200, 1), engine::Hide::create()));
    // Runs beside the jump and lasts as long, so the piece is put back home as the jump ends and
    // it is hidden.
    dropped->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5f), engine::Place::create(_itemOrigin[category])));
    _drag.piece = nullptr;
}

SpineNode* UI_canzhuo::animalAt(const engine::Vec2& point) const {
    // The hedgehog is asked first and wins where the two overlap.
    if (GameOther::getIsSkeletonNode(_hedgehog, _hedgehog, point, false)) {
        return _hedgehog;
    }
    if (GameOther::getIsSkeletonNode(_rabbit, _rabbit, point, false)) {
        return _rabbit;
    }
    return nullptr;
}

void UI_canzhuo::dropPlateFood(const engine::Vec2& point) {
    _drag.food->setUserDataInt(0);
    if (SpineNode* animal = animalAt(point)) {
        // feed reads _drag.food, so the drag may be cleared only after it returns.
        feed(animal);
    } else {
        _drag.food->runAction(engine::MoveTo::create(0.3f, _drag.origin));
    }
    _drag.food = nullptr;
}

void UI_canzhuo::dropNapkin(const engine::Vec2& point) {
    _drag.napkin->setUserDataInt(0);
    SpineNode* animal = animalAt(point);
    // On a miss the phase stays at napkin, so it can be picked up again once it has glided back.
    if (!animal) {
        _drag.napkin->runAction(engine::MoveTo::create(0.3f, _drag.origin));
        _drag.napkin = nullptr;
        return;
    }
    GameSoundManager::playEffect(kTiedongxiSound);
    // Changed at the drop, before the copy arrives: from now on pickNapkin refuses and
    // pickPlateFood accepts.
    _phase = TablePhase::feeding;
    const std::string slot = animal == _hedgehog ? "ciweicanjin1" : "tuzicanjin1";
    // The flight ends at the animal's napkin slot; without that slot the copy shrinks away where
    // it was dropped.
    engine::Vec2 end = worldPositionOf(_drag.napkin);
    if (engine::Slot* found = animal->findSlot(slot)) {
        end = animal->convertToWorldSpace(found->getBone().getWorldPosition());
    }
    auto* napkin = dynamic_cast<engine::Sprite*>(firstChild(_drag.napkin));
    // With a picture to copy, the animals are dressed when the copy arrives after 0.3 seconds;
    // without one they are dressed at once.
    if (engine::Sprite* clone = napkin ? GameOther::cloneSprite(napkin) : nullptr) {
        addChild(clone);
        clone->setScale(GameOther::getWindowSmallScale());
        clone->setPosition(convertToNodeSpace(worldPositionOf(napkin)));
        clone->runAction(
            engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(0.3f, 0),
                                                           engine::MoveTo::create(0.3f, convertToNodeSpace(end))),
                                     engine::CallFunc::create([this] { dressBoth(); }), engine::RemoveSelf::create()));
    } else {
        dressBoth();
    }
    // Hides the whole place, and the picture on it with it.
    _drag.napkin->setVisible(false);
    _drag.napkin = nullptr;
}
