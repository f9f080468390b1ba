// The corset lacing's ropes: links following the handle, grabs and drops on the eyelets, lace pieces, the finish.
#include <algorithm>
#include <cmath>

#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "games/physics/CorsetAssets.h"
#include "games/physics/JointSprite.h"
#include "games/physics/UI_shuyao.h"
#include "state/CommonAssets.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"

namespace {

constexpr float kDegreesPerRadian = 180.0f / 3.14159265358979f;
constexpr float kArrivalWait = 0.4f;
constexpr float kArrivalTime = 0.8f;
constexpr float kNextHouseDelay = 4;
const engine::Vec2 kArrivalStart(1320, 1220);

// Clockwise degrees of the direction from `from` to `to`.
float angleTowards(const engine::Vec2& from, const engine::Vec2& to) {
    // Node rotation runs clockwise while y points up, so the y difference is reversed. A target
    // straight above gives -90, one to the right gives 0.
    return std::atan2(from.y - to.y, to.x - from.x) * kDegreesPerRadian;
}

}  // namespace

// The rope gets shorter as the lacing goes on: 15 links for k = 1, 7 for k = 5, and a single one
// from k = 8 on.
int UI_shuyao::ropeLinkCount(int k) { return std::max(1, 17 - 2 * k); }

bool UI_shuyao::leavesPiece(int corset, int k) {
    // Corset 2 keeps pieces at even eyelets (2, 4, ...), corset 3 at odd ones (1, 3, ...), and
    // corset 1 at each of them.
    switch (corset) {
        case 2:
            return k % 2 == 0;
        case 3:
            return k % 2 != 0;
        default:
            return true;
    }
}

// Builds one rope, fixed at p, with a handle that flies in along a curve. The links are appended
// to the rope's list, so an old rope has to be removed first.
void UI_shuyao::createRope(const engine::Vec2& p, bool fromLeft, bool isRope1, float angle, bool hideFirst) {
    if (!readerUINode) {
        return;
    }
    std::vector<JointSprite*>& rope = isRope1 ? rope1Links : rope2Links;
    // correctLace() calls this before it raises the next-eyelet number. The first rope and the one
    // made after lacing eyelet 1 therefore both have 15 links, and the one after eyelet 2 has 13.
    const int count = ropeLinkCount(isRope1 ? nextHole1 : nextHole2);
    for (int i = 0; i < count; ++i) {
        JointSprite* link = JointSprite::create("dai1_shuyao.png");
        readerUINode->addChild(link);
        rope.push_back(link);
        if (hideFirst) {
            link->setVisible(false);
            link->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::Show::create()));
        }
    }
    // The last link is the anchor. layRope() places the others from it and never moves it, so
    // setting this one position is enough. An angle other than 0 holds the whole rope straight
    // until it is cleared.
    rope.back()->setPosition(p);
    (isRope1 ? fixedAngle1 : fixedAngle2) = angle;

    JointSprite* handle = JointSprite::create("dai2_shuyao.png");
    // With the anchor at the middle of its left edge, the handle's position is the point where it
    // meets the first link.
    handle->setAnchorPoint(engine::Vec2(0, 0.5f));
    readerUINode->addChild(handle);
    (isRope1 ? handle1 : handle2) = handle;
    auto* ring = engine::Sprite::create("huangquan_shuyao1.png");
    ring->setPosition(handle->getContentSize().width * 0.5f, handle->getContentSize().height * 0.5f);
    ring->setScale(0.5f);
    handle->addChild(ring);
    // The ring grows from half to full size while it fades. The callback resets both, as otherwise
    // the next round would start large and invisible.
    ring->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(1, 1), engine::FadeOut::create(1)),
                                 engine::CallFunc::create([ring] {
                                     ring->setScale(0.5f);
                                     ring->setOpacity(255);
                                 }))));

    // The spline works with offsets from the handle's place, so the path begins at zero and each
    // layout point is taken relative to the first one. For a rope from the right, x is mirrored.
    std::vector<engine::Vec2> path{engine::Vec2()};
    engine::Node* moves = layoutChild("movepoints");
    if (moves && !moves->getChildren().empty()) {
        const engine::Vec2 origin = moves->getChildren().front()->getPosition();
        for (size_t j = 1; j < moves->getChildren().size(); ++j) {
            engine::Vec2 offset = moves->getChildren().at(j)->getPosition() - origin;
            path.push_back(fromLeft ? offset : engine::Vec2(-offset.x, offset.y));
        }
    }
    handle->setPosition(fromLeft ? engine::Vec2(-kArrivalStart.x, kArrivalStart.y) : kArrivalStart);
    // The rope keeps its fixed angle for 0.4 seconds, is then let loose to follow the handle, and
    // after another 0.8 seconds can be grabbed. The angle has to be cleared before the flight, or
    // the links would stay stiff.
    handle->runAction(engine::Sequence::create(
        engine::DelayTime::create(kArrivalWait),
        engine::CallFunc::create([this, isRope1] { (isRope1 ? fixedAngle1 : fixedAngle2) = 0; }),
        engine::CardinalSplineBy::create(kArrivalTime, path, 0), engine::CallFunc::create([this] { ropeArrived(); })));
}

void UI_shuyao::ropeArrived() { ropesReady = true; }

// Leaves a piece of lace between two eyelets, from b back towards a. Its links stay in
// lacedPieces, so that bravo() can fade them out at the end.
void UI_shuyao::createRopeDone(const engine::Vec2& a, const engine::Vec2& b, float angle) {
    if (!readerUINode) {
        return;
    }
    auto* probe = engine::Sprite::create(kDaiDuanShuyaoPicture);
    // Neighbouring links overlap, each one counting for a quarter of the picture's width. With a
    // picture 40 wide the step is 10, so a distance of 95 gives 9 links.
    const float step = probe ? probe->getContentSize().width * 0.25f : 0;
    // Close eyelets still get one link: the piece always has a first link to place at b.
    const int count = step > 0 ? std::max(1, static_cast<int>((a - b).length() / step)) : 1;
    std::vector<JointSprite*> piece;
    for (int i = 0; i < count; ++i) {
        JointSprite* link = JointSprite::create(kDaiDuanShuyaoPicture);
        readerUINode->addChild(link);
        piece.push_back(link);
    }
    piece.front()->setPosition(b);
    // Piece and angle share one index, so the two lists must grow together.
    lacedPieces.push_back(piece);
    lacedAngles.push_back(angle);
    layLacedPieces();
}

void UI_shuyao::layLacedPieces() {
    for (size_t i = 0; i < lacedPieces.size(); ++i) {
        std::vector<JointSprite*>& piece = lacedPieces[i];
        // The links are turned before they are chained, because each one is then placed at the
        // last pin of the link before it. The first link keeps the position it was given.
        for (JointSprite* link : piece) {
            link->setRotation(lacedAngles[i]);
        }
        for (size_t j = 1; j < piece.size(); ++j) {
            position(piece[j], piece[j - 1], true);
        }
    }
}

// Following ------------------------------------------------------------------------------------------

engine::Vec2 UI_shuyao::reach(JointSprite* link, const engine::Vec2& target, bool useLastPin) const {
    link->setRotation(angleTowards(link->getPosition(), target));
    const engine::Vec2 end = useLastPin ? link->getLastPin() : link->getPin();
    return target - (end - link->getPosition());
}

void UI_shuyao::position(JointSprite* a, JointSprite* b, bool useLastPin) const {
    a->setPosition(useLastPin ? b->getLastPin() : b->getPin());
}

// Lays a rope in two passes. The first goes from the handle to the anchor and turns each link
// towards the one before it; the second goes back from the anchor and joins the links pin to pin.
// Since the anchor never moves, the rope cannot stretch.
void UI_shuyao::layRope(std::vector<JointSprite*>& rope, JointSprite* handle, float fixedAngle) {
    if (rope.empty() || !handle) {
        return;
    }
    engine::Vec2 t = reach(rope[0], handle->getPosition(), false);
    for (size_t i = 1; i < rope.size(); ++i) {
        // A fixed angle replaces the turning, and the whole rope points one way.
        if (fixedAngle != 0) {
            rope[0]->setRotation(fixedAngle);
            rope[i]->setRotation(fixedAngle);
            handle->setRotation(fixedAngle);
        } else {
            t = reach(rope[i], t, false);
        }
    }
    // j is unsigned, so the loop ends at 1. A rope of one link skips it entirely.
    for (size_t j = rope.size() - 1; j >= 1; --j) {
        position(rope[j - 1], rope[j], false);
    }
    // The handle snaps to the end of the first link, so a drag beyond the rope's length is pulled
    // back to what the rope can reach.
    handle->setPosition(rope[0]->getPin());
    handle->setRotation(rope[0]->getRotation());
}

void UI_shuyao::jointMove() {
    layRope(rope1Links, handle1, fixedAngle1);
    layRope(rope2Links, handle2, fixedAngle2);
}

// Touches --------------------------------------------------------------------------------------------

bool UI_shuyao::grab(bool rope1, const engine::Vec2& l) {
    const std::vector<JointSprite*>& rope = rope1 ? rope1Links : rope2Links;
    JointSprite* handle = rope1 ? handle1 : handle2;
    if (rope.empty() || !handle) {
        return false;
    }
    if (!GameOther::getIsClickNode(handle, l, false, false) &&
        !GameOther::getIsClickNode(rope.front(), l, false, false)) {
        return false;
    }
    (rope1 ? draggingRope1 : draggingRope2) = true;
    // Keeping the distance between finger and handle stops the handle from jumping: a handle at
    // (300, 200) touched at (290, 195) gives an offset of (10, 5).
    grabOffset = handle->getPosition() - readerUINode->convertToNodeSpace(l);
    (rope1 ? fixedAngle1 : fixedAngle2) = 0;
    GameSoundManager::playEffect(kNaqiwupinSound);
    return true;
}

bool UI_shuyao::onTouchBeganVirtual(engine::Touch* touch) {
    const engine::Vec2 l = touch->getLocation();
    // Before the choice a touch can just pick an icon. It returns false in each case, so no drag
    // grows out of it.
    if (shuyaoIndex == 0) {
        for (int i = 1; i <= 3; ++i) {
            engine::Node* each = icon(i);
            if (!each || !GameOther::getIsClickNode(each, l, false, false)) {
                continue;
            }
            // The lock picture itself tells whether the corset is still locked.
            if (i == 3 && each->getChildByName("RewardLock")) {
                claimLockedIcon(each);
            } else {
                chooseIcon(i);
            }
            return false;
        }
        return false;
    }
    // Grabs wait for the arriving rope, and end with the tenth lace.
    if (!readerUINode || !ropesReady || lacedCount >= kLacesToFinish) {
        return false;
    }
    // Rope 1 is tried first, and rope 2 is tested just when that fails, so a touch never takes
    // both.
    return grab(true, l) || grab(false, l);
}

void UI_shuyao::onTouchMovedVirtual(engine::Touch* touch) {
    if (!ropesReady || !readerUINode) {
        return;
    }
    JointSprite* handle = draggingRope1 ? handle1 : draggingRope2 ? handle2 : nullptr;
    if (handle) {
        handle->setPosition(readerUINode->convertToNodeSpace(touch->getLocation()) + grabOffset);
    }
}

void UI_shuyao::onTouchEndedVirtual(engine::Touch*) {
    // The check reads the drag flags to know which rope was dropped, so it comes before they are
    // cleared.
    checkContact();
    draggingRope1 = draggingRope2 = false;
}

// Checking a drop ------------------------------------------------------------------------------------

void UI_shuyao::checkContact() {
    if (shuyaoIndex == 0 || (!draggingRope1 && !draggingRope2)) {
        return;
    }
    const bool rope1 = draggingRope1;
    const int side = rope1 ? 1 : 2;
    const int k = rope1 ? nextHole1 : nextHole2;
    JointSprite* h = rope1 ? handle1 : handle2;
    engine::Node* holes = eyelets(side);
    // A rope that has passed its side's last eyelet has no target left, so the drop is ignored and
    // costs nothing.
    if (!holes || !h || k >= static_cast<int>(holes->getChildren().size())) {
        return;
    }
    // The handle's pin is the point that counts, not the finger. It is given in the parent's space
    // and converted to world space for the tests.
    const engine::Vec2 q = h->getParent()->convertToWorldSpace(h->getPin());
    // The handle's width is the tolerance around an eyelet. The right eyelet is tested before the
    // others, so a drop within reach of both counts as correct.
    const int margin = static_cast<int>(h->getContentSize().width);
    engine::Node* e = eyelet(side, k);
    if (GameOther::getIsClickRectNode(e, q, margin, false)) {
        correctLace(rope1, e, k);
        return;
    }
    for (int each = 1; each <= 2; ++each) {
        engine::Node* sideHoles = eyelets(each);
        const int count = sideHoles ? static_cast<int>(sideHoles->getChildren().size()) : 0;
        // Eyelet 0 is the rope's starting hole and never counts as wrong. A drop that touches no
        // eyelet is no miss either.
        for (int j = 1; j < count; ++j) {
            if (each == side && j == k) {
                continue;
            }
            engine::Node* hole = eyelet(each, j);
            if (GameOther::getIsClickRectNode(hole, q, margin, false)) {
                GameSoundManager::playEffect("wrong.mp3");
                handOvers().corsetMisses += 1;
                markEyelet(hole, "x_shuyao.png");
                break;
            }
        }
    }
}

void UI_shuyao::markEyelet(engine::Node* e, const char* picture) {
    auto* mark = engine::Sprite::create(picture);
    const engine::Size& size = e->getContentSize();
    // The eyelet's centre is converted through world space, because the mark is added to
    // readerUINode and not to the eyelet.
    mark->setPosition(
        readerUINode->convertToNodeSpace(e->convertToWorldSpace(engine::Vec2(size.width, size.height) * 0.5f)));
    mark->setScale(0.5f);
    readerUINode->addChild(mark);
    mark->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(0.5f, 1), engine::FadeOut::create(0.5f)),
                                 engine::RemoveSelf::create()));
}

// Replaces the laced rope with a new one that starts at the eyelet just reached. The order
// matters: positions are read before the old links go, and the old list is emptied before
// createRope() fills it again.
void UI_shuyao::correctLace(bool rope1, engine::Node* e, int k) {
    GameSoundManager::playEffect(kCorrectSound);
    markEyelet(e, "o_shuyao.png");
    lacedCount += 1;
    // Grabs are blocked until the new rope has arrived.
    ropesReady = false;
    std::vector<JointSprite*>& rope = rope1 ? rope1Links : rope2Links;
    // This is a reference to the member, so setting it to null below also clears handle1 or
    // handle2.
    JointSprite*& handle = rope1 ? handle1 : handle2;
    const engine::Vec2 a = rope.back()->getPosition();
    const engine::Vec2 hole = e->getPosition();
    // The direction from the old anchor to the new hole serves both the lace piece and the new
    // rope, which keeps that line until its handle starts to move.
    const float angle = angleTowards(a, hole);
    handle->removeFromParent();
    handle = nullptr;
    if (leavesPiece(shuyaoIndex, k)) {
        createRopeDone(a, hole, angle);
    }
    removeRope(rope);
    // The side changes with each eyelet: rope 1 comes from the right at k = 1 and from the left at
    // k = 2, and rope 2 does the opposite.
    createRope(hole, rope1 ? k % 2 == 0 : k % 2 != 0, rope1, angle, false);
    // The last lace also gets a new rope, so bravo() finds handles and links to fade out and
    // clear.
    if (lacedCount == kLacesToFinish) {
        bravo();
    }
    (rope1 ? nextHole1 : nextHole2) += 1;
    (rope1 ? draggingRope1 : draggingRope2) = false;
    // Praise follows laces 3, 6 and 9.
    if (lacedCount % 3 == 0) {
        GameScene::playBiaoYangMp3();
    }
}

void UI_shuyao::removeRope(std::vector<JointSprite*>& rope) {
    for (JointSprite* link : rope) {
        link->removeFromParent();
    }
    // jointMove() walks this list in each frame, so no removed link may stay in it.
    rope.clear();
}

// The finish -----------------------------------------------------------------------------------------

void UI_shuyao::bravo() {
    const std::string corset = "shuyao" + std::to_string(shuyaoIndex);
    if (engine::Node* side1 = layoutChild(corset + "_1")) {
        side1->setVisible(true);
        float j = 0;
        for (engine::Node* child : side1->getChildren()) {
            // The guide and its shadow have this text in their names and are left as they are.
            // They still count in j, so they leave a gap of 0.4 seconds in the row of fades.
            if (child->getName().find("suolve") == std::string::npos) {
                child->setVisible(true);
                child->setOpacity(0);
                child->runAction(
                    engine::Sequence::create(engine::DelayTime::create(j * 0.4f), engine::FadeIn::create(0.2f)));
            }
            j += 1;
        }
    }
    for (size_t i = 0; i < lacedPieces.size(); ++i) {
        // After the first, the pieces fade in pairs: i = 0 at once, 1 and 2 after 0.8 seconds, 3
        // and 4 after 1.6.
        const float wait = static_cast<float>(i % 2 == 0 ? i / 2 : i / 2 + 1) * 0.8f;
        for (JointSprite* link : lacedPieces[i]) {
            link->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::FadeOut::create(0.2f)));
        }
    }
    if (engine::Node* side2 = layoutChild(corset + "_2")) {
        side2->setVisible(true);
        float j = 0;
        for (engine::Node* child : side2->getChildren()) {
            child->setVisible(true);
            child->setOpacity(0);
            // Side 2 fills in faster than side 1, a part every 0.2 seconds, the first after 0.2.
            child->runAction(
                engine::Sequence::create(engine::DelayTime::create((j + 1) * 0.2f), engine::FadeIn::create(0.2f)));
            j += 1;
        }
    }
    for (bool rope1 : {true, false}) {
        JointSprite* handle = rope1 ? handle1 : handle2;
        if (!handle) {
            continue;
        }
        // The new handle needs 0.4 + 0.8 = 1.2 seconds to arrive, so the fade at 1.6 starts when
        // it is at rest. The pointer is cleared before the node is removed, which makes layRope()
        // skip that rope.
        handle->runAction(engine::Sequence::create(engine::DelayTime::create(1.6f), engine::FadeOut::create(0.2f),
                                                   engine::CallFunc::create([this, rope1] {
                                                       (rope1 ? handle1 : handle2) = nullptr;
                                                       // Rope 1's callback clears the links of both ropes,
                                                       // so rope 2's has just its own handle to deal with.
                                                       if (rope1) {
                                                           removeRope(rope1Links);
                                                           removeRope(rope2Links);
                                                       }
                                                   }),
                                                   engine::RemoveSelf::create()));
    }
    GameOther::create_particle(readerUINode, kRisingheartEffect, engine::Vec2(512, 0), 1, "");
    GameSoundManager::playEffect(kPraise4Sound);
    // The next house waits 4 seconds, which leaves time for the fades and the praise.
    GameScene::setLoading(GameScene::gameScene, houseCorsetDecor, kNextHouseDelay, false);
}
