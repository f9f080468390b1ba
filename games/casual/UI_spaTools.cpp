// The spa's shower head and hair dryer: dragged tools with a spray at their nozzle.
#include <algorithm>

#include "app/GameEffectLayer.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Slot.h"
#include "games/casual/SpaAssets.h"
#include "games/casual/UI_spa.h"
#include "state/GameOther.h"

namespace {

constexpr float kSprayDelay = 0.2f;
constexpr float kToolInDelay = 2;
constexpr float kShelfBackDelay = 2;
// The square around the spray that must touch the foam for the shower to rinse.
constexpr int kSprayReach = 30;

// The sum is made as an int, so 0 minus 1 is clamped to 0; in a byte it would wrap to 255 and
// bring the foam back at full strength.
uint8_t stepped(uint8_t value, int step) { return static_cast<uint8_t>(std::clamp(value + step, 0, 255)); }

GameEffectLayer* effects() { return GameEffectLayer::getInstance(); }

}  // namespace

// The first test matters when the layout lacks the tool: two null pointers would otherwise compare
// equal and report a drag.
bool UI_spa::isShowerDrag() const { return _dropTargetNode && _dropTargetNode == layoutChild("pentou_spa"); }

bool UI_spa::isDryerDrag() const { return _dropTargetNode && _dropTargetNode == layoutChild("chuifengji_spa"); }

// The way from the finger to the nozzle, as a share of the icon's scaled size; negative x is to
// the left. An icon of 200 by 100 at scale 1 gives (-60, 10) for the shower and (-122, 57) for the
// dryer.
engine::Vec2 UI_spa::nozzleOffset() const {
    if (!_dropIcon) {
        return engine::Vec2::ZERO;
    }
    const engine::Size size = _dropIcon->getContentSize();
    const engine::Vec2 scale = GameOther::getNodeToParentScale(_dropIcon);
    if (isShowerDrag()) {
        return engine::Vec2(-0.3f * size.width * scale.x, 0.1f * size.height * scale.y);
    }
    return engine::Vec2(-0.61f * size.width * scale.x, 0.57f * size.height * scale.y);
}

void UI_spa::onVirtualDropBegin(engine::Touch* touch) {
    const bool shower = isShowerDrag();
    if ((!shower && !isDryerDrag()) || !effects()) {
        return;
    }
    GameSoundManager::playLoopEffect(shower ? kPenshuiSound : kChuifengjiSound);
    const std::string file = shower ? "penshui.plist" : GameOther::getPlatformPlist("chunfengji");
    // The spray is filed under the drag icon; moving and removing it later must pass the same
    // icon.
    engine::ParticleSystem* spray =
        effects()->addParticleSystemQuad(file, _dropIcon, touch->getLocation() + nozzleOffset(), nullptr, 10, false, 0);
    if (spray) {
        // Hidden for the first 0.2 seconds of the drag.
        spray->setVisible(false);
        spray->runAction(engine::Sequence::create(engine::DelayTime::create(kSprayDelay), engine::Show::create()));
    }
}

void UI_spa::onVirtualDropMove(engine::Touch* touch) {
    const bool shower = isShowerDrag();
    if (!shower && !isDryerDrag()) {
        return;
    }
    const engine::Vec2 spray = touch->getLocation() + nozzleOffset();
    if (effects()) {
        effects()->moveParticleSystemQuad(_dropIcon, spray);
    }
    if (!shower) {
        dry();
        return;
    }
    engine::Node* foam = layoutChild("paomo_spa");
    // Tested at the nozzle and not at the finger, so the water itself has to reach the foam.
    if (foam && GameOther::getIsClickRectNode(foam, spray, kSprayReach, false)) {
        rinse();
    }
}

void UI_spa::onVirtualDropEnd(engine::Touch*) {
    if ((isShowerDrag() || isDryerDrag()) && effects()) {
        effects()->removeParticleSystemQuad(_dropIcon);
    }
}

// One shower move over the foam: water drops grow, the foam thins.
void UI_spa::rinse() {
    engine::Node* foam = layoutChild("paomo_spa");
    engine::Node* drops = layoutChild("shuizhu_spa");
    for (engine::Slot* slot : _waterSlots) {
        // At 0.004 a move the slots are full after about 250 moves, shortly before the foam is
        // gone.
        slot->color.a = std::min(1.0f, slot->color.a + kWaterStep);
    }
    if (drops) {
        drops->setOpacity(stepped(drops->getOpacity(), 1));
    }
    // The foam's opacity is the counter of this step: finishRubbing left it at 255, so 255 moves
    // end the rinse. The caller has checked that the foam exists.
    foam->setOpacity(stepped(foam->getOpacity(), -1));
    if (foam->getOpacity() == 0) {
        finishRinse();
    }
}

void UI_spa::finishRinse() {
    for (engine::Slot* slot : _waterSlots) {
        slot->color.a = 1;
    }
    layoutChild("paomo_spa")->setOpacity(0);
    if (engine::Node* drops = layoutChild("shuizhu_spa")) {
        // Full drops are the starting point from which dry counts down.
        drops->setOpacity(255);
    }
    finishEffect();
    // The copy is made from the drag icon, so this must come before endToolDrag.
    slideCloneOut(_dropIcon);
    GameOther::nodeEaseMoveInOrOut(layoutChild("chuifengji_spa"), false, true, kToolInDelay, 0);
    endToolDrag();
}

// One dryer move, wherever it is: the water drops fade.
void UI_spa::dry() {
    engine::Node* drops = layoutChild("shuizhu_spa");
    for (engine::Slot* slot : _waterSlots) {
        slot->color.a = std::max(0.0f, slot->color.a - kWaterStep);
    }
    if (!drops) {
        return;
    }
    // Counts the drying just as the foam counts the rinse: 255 moves from full drops to none. The
    // slots, at 0.004 a move, are dry slightly earlier.
    drops->setOpacity(stepped(drops->getOpacity(), -1));
    if (drops->getOpacity() == 0) {
        finishDrying();
    }
}

void UI_spa::finishDrying() {
    for (engine::Slot* slot : _waterSlots) {
        slot->color.a = 0;
    }
    layoutChild("shuizhu_spa")->setOpacity(0);
    finishEffect();
    if (_bottles) {
        // The shelf is still away at this point, so bottles and hairs trade places unseen before
        // it slides back in two seconds later.
        _bottles->setVisible(false);
    }
    if (_hairs) {
        _hairs->setVisible(true);
    }
    slideCloneOut(_dropIcon);
    runAction(engine::Sequence::create(engine::DelayTime::create(kShelfBackDelay),
                                       engine::CallFunc::create([this] { jiaziMoveInOrOut(true); })));
    endToolDrag();
}

// A copy of the dragged tool leaves to the right; the tool itself stays hidden.
void UI_spa::slideCloneOut(engine::Node* tool) {
    // The cast gives null for a missing icon as well as for a node that is no sprite, and then
    // nothing slides out.
    auto* icon = dynamic_cast<engine::Sprite*>(tool);
    if (!icon) {
        return;
    }
    engine::Sprite* clone = GameOther::cloneSprite(icon);
    addChild(clone);
    clone->setPosition(icon->getPosition());
    GameOther::nodeEaseMoveInOrOut(clone, false, false, 0, 0);
}

void UI_spa::endToolDrag() {
    if (effects()) {
        // The spray is looked up by the drag icon, so it goes before the drag itself is ended.
        effects()->removeParticleSystemQuad(_dropIcon);
    }
    onEndCallBackManural();
    // Leaves no target behind for the touch end that still follows.
    setClickTargetNode(nullptr);
}
