// The street's progression: hearts flying to the level bar, levels, and gift boxes that open
// decorations of the buildings.
#include <algorithm>

#include <iterator>
#include "state/CommonAssets.h"

#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/LoadingBar.h"
#include "engine/scene/Sprite.h"
#include "engine/scheduler/Scheduler.h"
#include "state/GameData.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"
#include "street/LevelBar.h"
#include "street/StreetMediator.h"
#include "street/StreetTables.h"

using namespace engine;

namespace {

// The bar moves 3 points every 0.05 seconds, or 60 points a second, so a full sweep from 0 takes
// 34 ticks, about 1.7 seconds.
constexpr float kBarStep = 3;
constexpr float kBarTick = 0.05f;
const char* const kHuaUpdateKey = "huaUpdate";

// The heart's rise: a scale to the window's scale with an overshoot and a hop in place.
ActionInterval* riseAction() {
    return Spawn::create(EaseBackOut::create(ScaleTo::create(0.5, GameOther::getWindowSmallScale())),
                         JumpBy::create(0.5, Vec2::ZERO, 100, 1));
}

}  // namespace

// Hearts -----------------------------------------------------------------------------------------

void StreetMediator::showGift() {
    GameData* data = GameData::getInstance();
    if (data->expAdd <= 0) {
        return;
    }
    // With no game scene the house is -1; heartStartFor falls back to the layout's origin when it
    // finds no record.
    const int lastHouse = GameScene::gameScene ? GameScene::gameScene->_lastHouseIndex : -1;
    const HeartStart start = street::heartStartFor(lastHouse);
    Node* street = getReaderUINode();
    // Starts are given in layout points, while the street is shown shifted by the opening offset.
    // The offset comes off before the conversion to world space, so a start at x 500 becomes 262
    // in the street node.
    const Vec2 local(start.x - kOpeningOffset, start.y);
    const Vec2 startPoint = street ? street->convertToWorldSpace(local) : local;
    Node* badge = uiChild("bg_level");
    const Vec2 target = badge ? badge->getWorldPosition() : Vec2::ZERO;
    for (int i = 0; i < data->expAdd; ++i) {
        sendHeart(i, startPoint, target);
    }
    // levelUp reads expAdd, so the reset must come after it. The reset also makes a second call
    // return at the top instead of paying out the same hearts again.
    levelUp();
    data->expAdd = 0;
}

// Sends one heart and its particle trail from the start to the badge. Both run the same wait, rise
// and flight, so the timings of the two sequences must be changed together or the trail drifts
// away from its heart.
void StreetMediator::sendHeart(int index, const Vec2& start, const Vec2& target) {
    Sprite* heart = Sprite::create("piaoxin_jiejing.png");
    heart->setScale(0);
    Vec2 position = start;
    const float width = heart->getContentSize().width;
    // The first three hearts stand side by side: 0 in the middle, 1 a width to the left, 2 a width
    // to the right. From index 3 on they start in the middle again and are set apart only by their
    // wait.
    if (index == 1) {
        position.x -= width;
    } else if (index == 2) {
        position.x += width;
    }
    heart->setPosition(position);
    GameSoundManager::playEffect(kLiftbuttonSound);
    // Hearts leave 0.3 seconds apart. Heart 2 waits 0.6, rises for 0.5 and flies for 1.5, so it
    // lands after 2.6 seconds.
    const double wait = 0.3 * index;
    const std::vector<Vec2> path = {position, target};
    heart->runAction(Sequence::create(DelayTime::create(wait), riseAction(), CardinalSplineTo::create(1.5, path, 0),
                                      CallFunc::create([] { GameSoundManager::playEffect("getheart.mp3"); }),
                                      FadeOut::create(0.2)));
    Node* trail = GameOther::create_particle(this, "tuowei.plist", position, GameOther::getWindowSmallScale(), "");
    trail->setLocalZOrder(0);
    trail->runAction(Sequence::create(DelayTime::create(wait), riseAction(), CardinalSplineTo::create(1.5, path, 0),
                                      RemoveSelf::create()));
    addChild(heart);
}

// Experience and level ---------------------------------------------------------------------------

void StreetMediator::levelUp() {
    GameData* data = GameData::getInstance();
    // Half of the calls bring a gift box. Touch goes off here and stays off for the 3 seconds
    // before the box and the 4 seconds of its show; showGiftBox has to turn it on again on every
    // path.
    if (randomInt(0, 1) == 0) {
        _isTouchEnabled = false;
        scheduleOnce([this](float) { showGiftBox(); }, 3, "showGiftBox");
    }
    data->exp = street::addExperience(data->exp, data->expAdd);
    data->setLevelInfo();
    // The delay of 2 seconds matches the first heart's landing (0.5 rise plus 1.5 flight), so the
    // bar starts to fill as that heart arrives.
    schedule([this](float dt) { huaUpdate(dt); }, kBarTick, Scheduler::REPEAT_FOREVER, 2, kHuaUpdateKey);
    const int threshold = street::levelThreshold(data->levelExpVector, data->level);
    if (threshold == 0) {
        return;
    }
    // The target is taken before the threshold is subtracted and is capped at 100, so a level
    // gained first shows as a full bar. The remainder goes into the carry.
    _levelPercentTarget = std::min(100.0f, street::levelPercent(data->exp, threshold));
    // With exp 130 and a threshold of 100, exp becomes 30, the level rises by one, and the carry
    // is the percentage of 30 in the next level's threshold. One call raises the level once at
    // most. With no next threshold, no carry is set.
    if (data->exp >= threshold) {
        data->exp -= threshold;
        data->level += 1;
        data->setLevelInfo();
        const int next = street::levelThreshold(data->levelExpVector, data->level);
        if (next > 0) {
            _levelPercentCarry = street::levelPercent(data->exp, next);
        }
    }
}

// Runs on each bar tick in two phases. First the bar climbs to the target; if it gets to 100 the
// level is celebrated, and a carry, if there is one, starts the second phase, which fills the bar
// again up to the carry and then stops the ticks. Steps are not trimmed to the goal: a target of
// 50 ends at 51.
void StreetMediator::huaUpdate(float) {
    LoadingBar* bar = levelBar();
    if (!bar) {
        unschedule(kHuaUpdateKey);
        return;
    }
    const float percent = bar->getPercent();
    if (_isLevelCarry) {
        if (percent < _levelPercentCarry) {
            bar->setPercent(percent + kBarStep);
        } else {
            _isLevelCarry = false;
            _levelPercentCarry = 0;
            unschedule(kHuaUpdateKey);
        }
        return;
    }
    if (percent < _levelPercentTarget) {
        bar->setPercent(percent + kBarStep);
        return;
    }
    if (percent < 100) {
        return;
    }
    celebrateLevel();
    // levelUp has already raised the level, so this tests the new one. Above level 4 the bar is
    // not emptied and stays full.
    if (GameData::getInstance()->level <= 4) {
        bar->setPercent(0);
    }
    if (_levelPercentCarry != 0) {
        _isLevelCarry = true;
    } else {
        unschedule(kHuaUpdateKey);
    }
}

// Lets the new level's number pop up over the badge for 0.8 seconds. At the end the badge's own
// picture takes over the same texture and the popped number is hidden, so the change happens
// underneath it.
void StreetMediator::celebrateLevel() {
    Node* badge = uiChild("bg_level");
    if (!badge) {
        return;
    }
    const Size size = badge->getContentSize();
    GameOther::create_particle(badge, kCorrect01Effect, Vec2(size.width * 0.5f, size.height * 0.5f), 0.5f, "");
    GameSoundManager::playEffect("levelup.mp3");
    const std::string picture = street::levelPicture(GameData::getInstance()->level);
    Sprite* number = Sprite::create(picture);
    // The badge's first child, if it is a sprite, is taken as the picture on show. It is read
    // before the new number is added, so the number can't be mistaken for it on an empty badge.
    auto* shown = badge->getChildren().empty() ? nullptr : dynamic_cast<Sprite*>(badge->getChildren().front());
    badge->addChild(number);
    number->setPosition(shown ? shown->getPosition() : Vec2::ZERO);
    number->setScale(0);
    number->runAction(Sequence::create(Spawn::create(Sequence::create(EaseBackOut::create(ScaleTo::create(0.5, 2)),
                                                                      EaseBackOut::create(ScaleTo::create(0.3, 1))),
                                                     JumpBy::create(0.8, Vec2::ZERO, 25, 1)),
                                       CallFunc::create([shown, number, picture] {
                                           if (shown) {
                                               shown->setTexture(picture);
                                           }
                                           number->setVisible(false);
                                       })));
}

// Gift boxes -------------------------------------------------------------------------------------

void StreetMediator::showGiftBox() {
    GameData* data = GameData::getInstance();
    if (data->giftBoxNames.empty()) {
        // No box will be shown, so the touch that levelUp turned off has to come back here.
        _isTouchEnabled = true;
        return;
    }
    // The shrink at the end holds the box: without its layout node nothing else would.
    RefPtr<SpineNode> box =
        GameOther::create_skeleton(uiChild("giftbox"), "jiejing_hezi", "donghua", Vec2::ZERO, false);
    box->setAnimation(0, "donghua", false);

    const int drawn = randomInt(0, static_cast<int>(data->giftBoxNames.size()) - 1);
    // The name is copied before it is erased, since it is still needed below. Erasing it keeps the
    // same entry from being drawn twice.
    const std::string name = data->giftBoxNames[drawn];
    data->giftBoxNames.erase(data->giftBoxNames.begin() + drawn);

    Sprite* gift = Sprite::create(name + ".png");
    addChild(gift);
    Node* restNode = uiChild("giftboxwupin");
    const Vec2 rest = restNode ? restNode->getWorldPosition() : Vec2::ZERO;
    gift->setPosition(rest - Vec2(0, 200));
    gift->setScale(0);
    // This takes 1.5 + 1.5 + 1 = 4 seconds. The flights started below run on the same gift and
    // wait 4 seconds first; if one side changes alone, two actions move or scale the gift at once.
    gift->runAction(
        Sequence::create(DelayTime::create(1.5),
                         EaseBackOut::create(Spawn::create(MoveTo::create(1.5, rest),
                                                           ScaleTo::create(1.5, GameOther::getWindowSmallScale()))),
                         DelayTime::create(1), CallFunc::create([this, box] {
                             box->runAction(ScaleTo::create(0.5, 0));
                             _isTouchEnabled = true;
                         })));
    if (name == street::kFireflyGift) {
        flyFireflyGift(gift);
    } else {
        flyGiftToDecoration(gift, name);
    }
}

void StreetMediator::flyGiftToDecoration(Sprite* gift, const std::string& name) {
    const street::Decoration* decoration = street::decorationForGift(name);
    if (!decoration) {
        return;
    }
    // The decoration is recorded at once, not on landing, so the state doesn't depend on the
    // flight finishing. Bits add up: the two tree gifts, 2 and 4, leave 6 for building 6.
    std::vector<int>& bits = GameData::getInstance()->giftBoxStateVector;
    if (decoration->building < static_cast<int>(bits.size())) {
        bits[decoration->building] |= decoration->bit;
    }
    const int index = decoration->building;
    const std::vector<std::string> slots = decoration->slots;
    const std::string targetSlot = decoration->targetSlot;
    // The target is taken when the flight starts, so a street scrolled meanwhile is still hit.
    gift->runAction(
        Sequence::create(DelayTime::create(4), CallFunc::create([this, gift, index, slots, targetSlot] {
                             const Vec2 target = decorationTarget(index, targetSlot);
                             gift->runAction(Sequence::create(
                                 MoveTo::create(0.5, target), CallFunc::create([this, index, slots, target] {
                                     setDecorationAlpha(index, slots, 1);
                                     GameOther::create_particle(this, kCorrect01Effect, target, 1, kButtonclothesSound);
                                 }),
                                 FadeOut::create(0.2)));
                         })));
}

// Adds the bone's position to that of the skeleton's parent, takes off the opening offset and
// converts the sum to world space. A missing slot leaves the parent's position as the target. The
// building must be a valid index of _buildings.
Vec2 StreetMediator::decorationTarget(int building, const std::string& targetSlot) const {
    SpineNode* skeleton = _buildings[building];
    Vec2 target = Vec2::ZERO;
    if (engine::Slot* slot = skeleton->findSlot(targetSlot)) {
        target = slot->getBone().getWorldPosition();
    }
    if (skeleton->getParent()) {
        target += skeleton->getParent()->getPosition();
    }
    target.x -= kOpeningOffset;
    if (Node* street = getReaderUINode()) {
        target = street->convertToWorldSpace(target);
    }
    return target;
}

void StreetMediator::flyFireflyGift(Sprite* gift) {
    gift->runAction(Sequence::create(DelayTime::create(4), ScaleTo::create(0.5, 0),
                                     CallFunc::create([this] { startFireflyPaths(); }), FadeOut::create(0.2)));
}

// Pairs the fireflies with the guides by index. The children of a guide node, in their order, are
// the points of the path.
void StreetMediator::startFireflyPaths() {
    struct Path {
        const char* guide;
        double before;
        double duration;
    };
    const Path paths[] = {{"guiji1", 0, 20}, {"guiji2", 5, 23}, {"guiji3", 0, 25}};
    for (size_t i = 0; i < _fireflies.size() && i < std::size(paths); ++i) {
        SpineNode* firefly = _fireflies[i];
        // Made visible before the guide is checked, so a firefly without a path still appears, at
        // rest.
        firefly->setVisible(true);
        Node* guide = streetChild(paths[i].guide);
        Node* parent = firefly->getParent();
        if (!guide || !parent || guide->getChildren().empty()) {
            continue;
        }
        std::vector<Vec2> points;
        for (Node* child : guide->getChildren()) {
            // The spline moves the firefly in its parent's space, so guide points go through world
            // space into that space.
            points.push_back(parent->convertToNodeSpace(guide->convertToWorldSpace(child->getPosition())));
        }
        std::vector<Vec2> back(points.rbegin(), points.rend());
        firefly->setPosition(points.front());
        std::vector<Action*> steps;
        if (paths[i].before > 0) {
            steps.push_back(DelayTime::create(paths[i].before));
        }
        steps.push_back(CardinalSplineTo::create(paths[i].duration, points, 0));
        steps.push_back(DelayTime::create(3));
        steps.push_back(CardinalSplineTo::create(paths[i].duration, back, 0));
        // Flying the points back in reverse ends each round where it began, so the repeat doesn't
        // jump. The wait before the flight is part of the round: the second firefly takes 5 + 23 +
        // 3 + 23 = 54 seconds each time.
        firefly->runAction(RepeatForever::create(Sequence::create(steps)));
    }
}
