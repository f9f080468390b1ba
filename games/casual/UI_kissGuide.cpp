// The kiss game's tutorial: a staged bush warns twice while a guide hand kisses, lets go, then kisses on.
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "games/casual/KissAssets.h"
#include "games/casual/UI_kiss.h"
#include "state/DesignPoints.h"
#include "state/GameOther.h"
#include "state/GuideHand.h"
#include "state/SpineNode.h"

namespace {

constexpr int kHandZ = 101;
constexpr float kCoverFade = 0.5f;
constexpr float kHandDelay = 1.0f;
const engine::Vec2 kRippleOffset(-44, 15);
// Drives the whole lesson, as guideBushStarted reacts to each start. The first "qianzhao" makes
// the hand let go, the second "daiji" makes it kiss again, the second "qianzhao" finds it kissing,
// and "ganrao_chenggongtuzi" is the catch. The looping "daiji" that guide() adds last ends the
// tutorial.
constexpr const char* kGuideQueue[] = {"daiji", "qianzhao", "ganrao_shibaituzi",
                                       "daiji", "qianzhao", "ganrao_chenggongtuzi"};

}  // namespace

void UI_kiss::guide() {
    if (engine::Node* cover = layoutChild("kisscover")) {
        cover->setOpacity(0);
        cover->runAction(engine::FadeIn::create(kCoverFade));
    }
    if (readerUINode) {
        // Both hands share a name and a place, so the tags are what tells them apart; just one is
        // shown at a time.
        const struct {
            const char* picture;
            int tag;
            bool shown;
        } hands[] = {{kOpenHandPicture, kTagOpenHand, true}, {kPressedHandPicture, kTagPressedHand, false}};
        for (const auto& hand : hands) {
            engine::Sprite* sprite = engine::Sprite::create(hand.picture);
            sprite->setName(kGuideHandName);
            sprite->setPosition(kDesignCentre);
            sprite->setVisible(hand.shown);
            readerUINode->addChild(sprite, kHandZ, hand.tag);
        }
    }
    engine::Node* bushParent = layoutChild("donghua1");
    _guideBush =
        GameOther::create_skeleton(bushParent ? bushParent : readerUINode, "qinwen_caocong", "", kDesignCentre, false);
    for (const char* animation : kGuideQueue) {
        _guideBush->addAnimation(0, animation, false);
    }
    _guideBush->addAnimation(0, "daiji", true);
    // Comes before the listener is attached, so an animation starting here is not reported. The
    // opening "daiji" needs no reaction.
    _guideBush->update(0);
    // The game's own bush waits hidden behind the staged one.
    setShown(getDisturber(1), false);
    listenToGuideBush();
    // The step stays handKisses, so the first warning finds the hand pressed and schedules its
    // release.
    afterDelay(kHandDelay, [this] {
        pressGuideHand(true);
        kissState(true, false);
    });
}

void UI_kiss::pressGuideHand(bool pressed) {
    engine::Node* open = readerUINode ? readerUINode->getChildByTag(kTagOpenHand) : nullptr;
    engine::Node* down = readerUINode ? readerUINode->getChildByTag(kTagPressedHand) : nullptr;
    setShown(down, pressed);
    setShown(open, !pressed);
    if (pressed && down) {
        // The offset puts the ripple 44 left of and 15 above the hand's position. The scale is the
        // inverse of the window's: 0.5 gives 2.
        GameOther::create_particle(readerUINode, kHandRipple, down->getPosition() + kRippleOffset,
                                   1 / GameOther::getWindowSmallScale(), "");
    }
}

void UI_kiss::listenToGuideBush() {
    _guideBush->setStartListener([this](engine::TrackEntry* entry) { guideBushStarted(entry->getAnimationName()); });
}

// The same name can mean different things, so _guideStep decides: "daiji" starts the second kiss
// after handLetGo but ends the tutorial after handKissesAgain. The step moves on inside the
// delayed calls, one second after the animation starts, so the queued animations must leave room
// for that.
void UI_kiss::guideBushStarted(const std::string& animation) {
    if (animation == "qianzhao") {
        blinkSign("tuzitanhao");
        if (_guideStep == GuideStep::handKisses) {
            afterDelay(kHandDelay, [this] {
                pressGuideHand(false);
                _guideStep = GuideStep::handLetGo;
                kissState(false, false);
            });
        }
    } else if (animation == "daiji" && _guideStep == GuideStep::handLetGo) {
        afterDelay(kHandDelay, [this] {
            _guideStep = GuideStep::handKissesAgain;
            kissState(true, false);
            pressGuideHand(true);
        });
    } else if (animation == "ganrao_chenggongtuzi") {
        playLater(kKissdongwu2Sound, 1.2f);
        removeHands();
        // This staged catch takes _caughtCount from -1 to 0.
        shineAndRestart();
    } else if (animation == "ganrao_shibaituzi") {
        playLater(kKissdongwu3Sound, 1.7f);
    } else if (animation == "daiji" && _guideStep == GuideStep::handKissesAgain) {
        endGuide();
    }
}

// Only hides the hands; the sprites stay children of the layout.
void UI_kiss::removeHands() {
    if (readerUINode) {
        setShown(readerUINode->getChildByTag(kTagOpenHand), false);
        setShown(readerUINode->getChildByTag(kTagPressedHand), false);
    }
}

// The cover and the staged bush go, the game's bush comes back, and the player's touches start.
void UI_kiss::endGuide() {
    if (engine::Node* cover = layoutChild("kisscover")) {
        cover->runAction(engine::Sequence::create(engine::FadeOut::create(kCoverFade), engine::RemoveSelf::create()));
    }
    if (_guideBush) {
        // endGuide is called from this bush's own start listener, so the removal is left to an
        // action instead of being done in the middle of the callback. Clearing the pointer keeps
        // onExit away from the removed node.
        _guideBush->runAction(engine::RemoveSelf::create());
        _guideBush = nullptr;
    }
    setShown(getDisturber(1), true);
    // Touches may still have to wait: getCanTouch also refuses them while the staged catch is
    // draining.
    _guideStep = GuideStep::done;
    // The first random warning can be planned only from here on, so none interrupts the lesson.
    schedule([this](float dt) { updateAnimationCheck(dt); }, "updateAnimationCheck");
}
