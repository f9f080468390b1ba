/*
 * Runs a dressing game in which items dragged from four boxes onto the princess's corset change
 * the pictures there. onEnter() calls onRun(), which resets the state, draws a starting variant
 * for each box, slides the boxes in and moves the pattern under a clipping node. The touch methods
 * then work on the shared variants, homes, boxItems and heldItem, with box numbers 0 to 3 as the
 * index. The next button sends the boxes out and brings the camera in, and closing the photo panel
 * ends play and shows the rating.
 */
#include "games/physics/UI_zhuangshishuyao.h"

#include "app/GameReaderManager.h"
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/MenuLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "games/physics/CorsetAssets.h"
#include "state/CommonAssets.h"
#include "state/DesignPoints.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"

namespace {

constexpr const char* kBoxNames[] = {"box1", "box2", "box3", "box4"};
constexpr const char* kItemNodes[] = {"diwen_box", "shuyao_box", "shudai_box", "shipin_box"};
constexpr int kJewelBox = 3;
// Variants count from 0, so 7 is the jewel named shipin8, the first whose picture differs from
// corset to corset.
constexpr int kFirstCorsetJewel = 7;
// Both the length of variants and homes and the bound of the draw, so a box starts on variant 0 to
// 5. It must not fall below kBoxes, because both lists are indexed by box.
constexpr int kRandomVariants = 6;

}  // namespace

UI_zhuangshishuyao* UI_zhuangshishuyao::create() { return engine::createAutoreleased<UI_zhuangshishuyao>(); }

void UI_zhuangshishuyao::onEnter() {
    onRun();
    ButtonMediator::onEnter();
}

// A count below zero rates like zero; 10 misses still give 1 and 11 give 2.
int UI_zhuangshishuyao::ratingFor(int misses) {
    if (misses <= 0) {
        return 0;
    }
    return misses <= 10 ? 1 : 2;
}

// File names count variants from 1, so v is raised by one. Box 1 with v = 2 on corset 3 gives
// "shuyao3_3" plus the ending. For jewels, v = 6 gives "shipin7" without a corset number, while v
// = 7 on corset 3 gives "shipin8_3".
std::string UI_zhuangshishuyao::appliedPicture(int b, int v, int i) {
    const std::string number = std::to_string(v + 1);
    const std::string corsetNumber = std::to_string(i);
    switch (b) {
        case 0:
            return "diwen" + number + kCorsetPictureEnding;
        case 1:
            return "shuyao" + corsetNumber + "_" + number + kCorsetPictureEnding;
        case 2:
            return "dai" + corsetNumber + "_" + number + kLacePictureEnding;
        default:
            return v < kFirstCorsetJewel ? "shipin" + number + kCorsetPictureEnding
                                         : "shipin" + number + "_" + corsetNumber + kCorsetPictureEnding;
    }
}

// A missing node is logged and returned as null, so callers have to test the result.
engine::Node* UI_zhuangshishuyao::layoutChild(const std::string& name) const {
    engine::Node* node = GameReaderManager::getNodeFromParent(readerUINode, name);
    if (!node) {
        engine::log("UI_zhuangshishuyao: zhuangshishuyao.csb has no node %s", name.c_str());
    }
    return node;
}

engine::Node* UI_zhuangshishuyao::corset() const {
    engine::Node* princess = layoutChild("princess_shuyao");
    return princess ? princess->getChildByName("shuyao" + std::to_string(handOvers().chosenCorset)) : nullptr;
}

engine::Node* UI_zhuangshishuyao::corsetChild(const std::string& name) const {
    engine::Node* owner = corset();
    engine::Node* node = owner ? owner->getChildByName(name) : nullptr;
    // Logs only when the corset itself was found; without this test each lookup on a missing
    // corset would blame the child.
    if (owner && !node) {
        engine::log("UI_zhuangshishuyao: the corset has no node %s", name.c_str());
    }
    return node;
}

engine::Node* UI_zhuangshishuyao::box(int b) const { return layoutChild(kBoxNames[b]); }

engine::Node* UI_zhuangshishuyao::boxItem(int b) const {
    engine::Node* owner = box(b);
    return owner ? owner->getChildByName(kItemNodes[b]) : nullptr;
}

void UI_zhuangshishuyao::onRun() {
    active = true;
    ButtonMediator::instance = this;
    appliedCount = 0;
    heldItem = nullptr;
    variants.clear();
    for (int i = 0; i < kRandomVariants; ++i) {
        variants.push_back(engine::randomInt(0, kRandomVariants - 1));
    }
    // (-1, -1) marks a home not recorded yet; pickUp() fills it in the first time an item is taken
    // from that box.
    homes.assign(kRandomVariants, engine::Vec2(-1, -1));
    pageCounter.fill(1);
    boxItems.assign(kBoxes, nullptr);
    // Fills boxItems, which the visibility loop below and pickUp() read. It also moves each page
    // counter from 1 to 2.
    for (int b = 0; b < kBoxes; ++b) {
        showNextItem(b);
    }
    if (engine::Node* chosen = corset()) {
        chosen->setVisible(true);
    }
    if (auto* lace = dynamic_cast<engine::Sprite*>(
            corsetChild("shudai" + std::to_string(handOvers().chosenCorset) + "_shudai"))) {
        lace->setTexture("chushidai" + std::to_string(handOvers().chosenCorset) + kLacePictureEnding);
    }
    boxMoveInOrOut(true);
    hideNextButton();
    buildClipper();
    // Leaves just the drawn variant visible in each box. A box whose item node is missing keeps a
    // null entry and is passed over.
    for (int b = 0; b < kBoxes; ++b) {
        engine::Node* items = boxItems[static_cast<size_t>(b)];
        if (!items) {
            continue;
        }
        const int shown = variants[static_cast<size_t>(b)];
        for (int v = 0; v < static_cast<int>(items->getChildren().size()); ++v) {
            items->getChildren().at(static_cast<size_t>(v))->setVisible(v == shown);
        }
    }
    showJewelPreviews();
}

// The menu bar is built after the activity: hide its next button now and once it exists.
void UI_zhuangshishuyao::hideNextButton() {
    auto hide = [] {
        if (MenuLayer::_backMenuSprite) {
            MenuLayer::_backMenuSprite->setVisible(false);
        }
    };
    hide();
    scheduleOnce(
        [this, hide](float) {
            // By the time this runs an item may have been applied, and apply() tells the menu to
            // show its button; hiding it then would undo that.
            if (appliedCount == 0) {
                hide();
            }
        },
        0, "hideNextButton");
}

// Cuts the pattern to the corset's outline by moving it under a clipping node with a copy of the
// corset shape as stencil. If a piece is missing nothing is moved, patternNode is not set here,
// and applyPicture() needs it for box 0.
void UI_zhuangshishuyao::buildClipper() {
    engine::Node* place = corsetChild("quyu_shuyao" + std::to_string(handOvers().chosenCorset));
    engine::Node* pattern = corsetChild("diwen_shuyao");
    auto* shape =
        dynamic_cast<engine::Sprite*>(corsetChild("shuyao" + std::to_string(handOvers().chosenCorset) + "_shuyao"));
    if (!place || !pattern || !shape) {
        return;
    }
    // The shape already belongs to the corset: the stencil is a copy laid where the shape shows.
    engine::Sprite* stencil = GameOther::cloneSprite(shape);
    // The shape's position is in its parent's space, so it goes through world space into that of
    // the node that will hold the clipper.
    stencil->setPosition(place->convertToNodeSpace(shape->getParent()->convertToWorldSpace(shape->getPosition())));
    clipper = engine::ClippingNode::create(stencil);
    clipper->setAlphaThreshold(kClipAlphaThreshold);
    clipper->setInverted(false);
    place->addChild(clipper);
    // Must be worked out before the pattern is detached, while it still has a parent to convert
    // from.
    const engine::Vec2 at =
        place->convertToNodeSpace(pattern->getParent()->convertToWorldSpace(pattern->getPosition()));
    // Holds a reference across the move; removeFromParent() could otherwise release the last one
    // and destroy the pattern before it is added to the clipper.
    engine::RefPtr<engine::Node> keep(pattern);
    pattern->removeFromParent();
    pattern->setPosition(at);
    clipper->addChild(pattern);
    // Remembered because the pattern now hangs under the clipper instead of directly under the
    // corset, where corsetChild() looks.
    patternNode = pattern;
}

// Gives the corset-dependent jewels in the box the look for the chosen corset: n = 8 on corset 2
// loads "shipin8_2_shuyao_box.png". The range 8 to 10 matches variants 7 to 9 in appliedPicture().
void UI_zhuangshishuyao::showJewelPreviews() {
    engine::Node* jewels = boxItem(kJewelBox);
    if (!jewels) {
        return;
    }
    for (int n = 8; n <= 10; ++n) {
        const std::string name = "shipin" + std::to_string(n) + "_shuyao_box";
        if (auto* preview = dynamic_cast<engine::Sprite*>(jewels->getChildByName(name))) {
            preview->setTexture("shipin" + std::to_string(n) + "_" + std::to_string(handOvers().chosenCorset) +
                                "_shuyao_box.png");
        }
    }
}

// Advances the box's page counter and looks its item node up again. It does not choose the variant
// on show; onTouchEndedVirtual() does that through variants.
void UI_zhuangshishuyao::showNextItem(int b) {
    int& counter = pageCounter[static_cast<size_t>(b)];
    // Runs from 1 to kVariants and wraps: 9 becomes 10, then 10 becomes 1.
    counter = counter >= kVariants ? 1 : counter + 1;
    engine::Node* items = boxItem(b);
    boxItems[static_cast<size_t>(b)] = items;
    if (!items) {
        return;
    }
    items->setVisible(true);
    // After the jewel counter wraps, the last jewel, child 9, is hidden. The size test keeps at()
    // in range when the box has fewer than ten children.
    if (b == kJewelBox && counter == 1 && items->getChildren().size() > static_cast<size_t>(kVariants - 1)) {
        items->getChildren().at(kVariants - 1)->setVisible(false);
    }
}

// Both directions use the same distances, taken from the first child of box 0. The way out runs
// the boxes in reverse order, box 3 with the shortest time, and then sets up the photo scene.
void UI_zhuangshishuyao::boxMoveInOrOut(bool in) {
    engine::Node* first = box(0) && !box(0)->getChildren().empty() ? box(0)->getChildren().front() : nullptr;
    const float w = first ? first->getContentSize().width : 0;
    // With the first child at x = 100 and 200 wide, s is 4 * 100 + 200 = 600; without a child both
    // distances are 0.
    const float s = first ? 4 * first->getPositionX() + w : 0;
    if (in) {
        GameOther::nodeEaseMoveInOrOut(box(0), true, true, 1.5f, s);
        GameOther::nodeEaseMoveInOrOut(box(1), false, true, 1.8f, w);
        GameOther::nodeEaseMoveInOrOut(box(2), true, true, 2.0f, s);
        GameOther::nodeEaseMoveInOrOut(box(3), false, true, 2.3f, w);
        return;
    }
    GameOther::nodeEaseMoveInOrOut(box(3), false, false, 1.5f, w);
    GameOther::nodeEaseMoveInOrOut(box(2), true, false, 1.8f, s);
    GameOther::nodeEaseMoveInOrOut(box(1), false, false, 2.0f, w);
    GameOther::nodeEaseMoveInOrOut(box(0), true, false, 2.3f, s);
    GameScene::setMenuButtonMoveInOrOut(false);
    GameOther::nodeEaseMoveInOrOut(layoutChild("cam_shuyao"), false, true, 1, 0);
    playFireworks();
    GameSoundManager::playEffect(kPraise3Sound);
    engine::Node* princess = layoutChild("princess_shuyao");
    engine::Node* pose = layoutChild("princess_shuyao_0");
    if (princess && pose) {
        // princess_shuyao_0 only lends its position and scale as the pose to reach. The wait, the
        // half-second move and the second wait put the sound 3 seconds after the start.
        princess->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.5f),
            engine::Spawn::create(engine::MoveTo::create(0.5f, pose->getPosition()),
                                  engine::ScaleTo::create(0.5f, pose->getScaleX(), pose->getScaleY())),
            engine::DelayTime::create(1),
            engine::CallFunc::create([] { GameSoundManager::playEffect("paizhao_shuyao.mp3"); })));
    }
}

// One burst starts at once in the centre, and the other four follow after 0.5, 1, 1.5 and 2
// seconds. Each callback holds its own copy of the point.
void UI_zhuangshishuyao::playFireworks() {
    static const engine::Vec2 kLater[] = {{258, 561}, {794.21f, 152}, {284.82f, 169}, {792.8f, 568}};
    GameOther::create_particle(readerUINode, kFireworkEffect, kDesignCentre, 1, "");
    float delay = 0;
    for (const engine::Vec2& at : kLater) {
        delay += 0.5f;
        runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this, at] {
                                               GameOther::create_particle(readerUINode, kFireworkEffect, at, 1, "");
                                           })));
    }
}

void UI_zhuangshishuyao::onNextButton() {
    // One ending: the next button leaves with the menu.
    if (active && layoutChild("cam_shuyao") && !layoutChild("cam_shuyao")->isVisible() &&
        layoutChild("cam_shuyao")->getNumberOfRunningActions() == 0) {
        boxMoveInOrOut(false);
    }
}

void UI_zhuangshishuyao::showResult() {
    // Cleared first, so that photoPanelClosed() cannot bring up a second result and touches no
    // longer pick items up.
    active = false;
    GameOther::show_result(readerUINode, ratingFor(handOvers().corsetMisses));
}

void UI_zhuangshishuyao::photoPanelClosed() {
    if (active) {
        showResult();
    }
}
