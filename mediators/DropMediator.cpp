/*
 * Carries an item under the finger: an icon, added as a child of this mediator, stands in for the
 * item, which is hidden with one named exception. _dropTargetNode and _dropIcon hold the state of
 * the drag; onDropMove and onDropEnd do nothing unless both are set, so the target has to be set
 * before onDropBegin. A drag can end in three ways: onDropEndBegin flies the icon itself home and
 * clears the state on landing, onDropIconBack clears the state at once while a copy flies, and
 * onEndCallBackManural drops the icon with no flight.
 */
#include "mediators/DropMediator.h"

#include "state/CommonAssets.h"

#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/HouseTable.h"
#include "app/MenuLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/ResetRegistry.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "mediators/DropIconRules.h"
#include "state/GameOther.h"

int DropMediator::_curListType = -1;

namespace {

constexpr float kPickUpFlight = 0.05f;
constexpr float kIconGrowth = 0.2f;
constexpr float kHomeFlight = 0.3f;

// The initialiser runs during static initialisation, so the reset is registered without a call
// from elsewhere; it puts the static list kind back to none.
const bool kResetRegistered = [] {
    engine::ResetRegistry::add("DropMediator", [] { DropMediator::_curListType = -1; });
    return true;
}();

bool houseDragKeepsSize() { return HouseTable::recordOf(GameScene::_houseIndex).dragKeepsSize; }

bool inKeepSizeRule(engine::Node* item) { return DropIconRules::keepsSize(item->getName(), houseDragKeepsSize()); }

// Move, turn and (optionally) scale at once.
engine::Action* flight(float duration, const engine::Vec2& to, float rotation, const float* scale) {
    std::vector<engine::Action*> parts = {engine::MoveTo::create(duration, to),
                                          engine::RotateTo::create(duration, rotation)};
    // Without a scale the sprite keeps the one it has, or the one another action is giving it.
    if (scale) {
        parts.push_back(engine::ScaleTo::create(duration, *scale));
    }
    return engine::Spawn::create(parts);
}

}  // namespace

DropMediator::~DropMediator() = default;

void DropMediator::onEnter() { GameMediator::onEnter(); }

void DropMediator::onExit() { GameMediator::onExit(); }

void DropMediator::onVirtualDropBegin(engine::Touch*) {}
void DropMediator::onVirtualDropMove(engine::Touch*) {}
void DropMediator::onVirtualDropEnd(engine::Touch*) {}

// Starting ------------------------------------------------------------------------------------------

void DropMediator::onDropBegin(engine::Touch* touch) {
    // The target is chosen before the touch gets here; without one there is nothing to carry.
    if (!_dropTargetNode) {
        return;
    }
    // The item named "bitie" stays in view while its icon is carried.
    if (_dropTargetNode->getName() != "bitie") {
        _dropTargetNode->setVisible(false);
    }
    // A target that is not a sprite has no texture to offer; createIconSprite then has to do with
    // the name rule or an empty sprite.
    auto* sprite = dynamic_cast<engine::Sprite*>(_dropTargetNode);
    addDropIcon(sprite ? sprite->getTexture() : nullptr, touch->getLocation());
    onVirtualDropBegin(touch);
}

engine::Sprite* DropMediator::createIconSprite(engine::Texture2D* texture) {
    DropIconRules::IconChoice choice = DropIconRules::iconFor(_dropTargetNode->getName());
    auto* item = dynamic_cast<engine::Sprite*>(_dropTargetNode);
    if (choice.source == DropIconRules::IconSource::picture) {
        return engine::Sprite::create(choice.picture);
    }
    // An item that should be copied but is not a sprite falls through to the texture below.
    if (choice.source == DropIconRules::IconSource::itemCopy && item) {
        return GameOther::cloneSprite(item);
    }
    return texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
}

// Makes the given sprite the one current icon. The old icon goes first, so there are never two,
// and the new serial makes a pick-up flight still under way for the old one harmless.
void DropMediator::placeNewIcon(engine::Sprite* icon, const engine::Vec2& position) {
    removeDropIcon();
    _dropIcon = icon;
    ++_iconSerial;
    addChild(icon, 1);
    // Touch positions are in world space, while the icon is placed in this mediator's space.
    icon->setPosition(convertToNodeSpace(position));
}

void DropMediator::addDropIcon(engine::Texture2D* texture, const engine::Vec2& position) {
    if (!_dropTargetNode) {
        return;
    }
    engine::Node* item = _dropTargetNode;
    const std::string& name = item->getName();
    const float small = GameOther::getWindowSmallScale();
    engine::Sprite* icon = createIconSprite(texture);
    placeNewIcon(icon, position);
    // The icon starts with the item's own pose, scaled to the window. startPickUpFlight reads
    // these values, so they are set before it is called.
    icon->setAnchorPoint(item->getAnchorPoint());
    icon->setRotation(item->getRotation());
    icon->setScale(item->getScaleX() * small, item->getScaleY() * small);
    if (std::optional<float> tilt = DropIconRules::tiltFor(name)) {
        icon->runAction(engine::RotateTo::create(kIconGrowth, *tilt));
    }
    // With a small scale of 0.5, a keep-size item goes to 0.55 in 0.05 s; the others go to the
    // window's big scale in 0.2 s.
    if (inKeepSizeRule(item)) {
        icon->runAction(engine::ScaleTo::create(kPickUpFlight, 1.1f * small));
    } else {
        icon->runAction(engine::ScaleTo::create(kIconGrowth, GameOther::getWindowBigScale()));
    }
    startPickUpFlight();
    GameSoundManager::playEffect(kNaqiwupinSound);
}

// The icon waits hidden while a copy flies from the item to the finger.
void DropMediator::startPickUpFlight() {
    engine::Sprite* icon = _dropIcon;
    engine::Node* item = _dropTargetNode;
    icon->setVisible(false);
    engine::Sprite* copy = GameOther::cloneSprite(icon);
    // With no copy to fly, the icon has to show at once, or it would stay hidden for the whole
    // drag.
    if (!copy) {
        icon->setVisible(true);
        return;
    }
    // The copy was taken from an icon already hidden, so it is made visible explicitly.
    copy->setVisible(true);
    copy->setScale(icon->getScaleX(), icon->getScaleY());
    copy->setAnchorPoint(icon->getAnchorPoint());
    copy->setRotation(item->getRotation());
    addChild(copy, 1);
    copy->setPosition(convertToNodeSpace(item->getWorldPosition()));
    const float grown = 1.1f * GameOther::getWindowSmallScale();
    const unsigned serial = _iconSerial;
    // If icon 1 is replaced by icon 2 during the flight, the callback still carries 1, finds 2 and
    // leaves the new icon to its own flight.
    auto showIcon = engine::CallFunc::create([this, serial] {
        if (_dropIcon && serial == _iconSerial) {
            _dropIcon->setVisible(true);
        }
    });
    // The flight aims at where the icon is now, not at later finger positions. The icon is shown
    // before the copy removes itself, so the picture does not drop out between the two.
    copy->runAction(engine::Sequence::create(
        flight(kPickUpFlight, icon->getPosition(), icon->getRotation(), inKeepSizeRule(item) ? &grown : nullptr),
        showIcon, engine::RemoveSelf::create()));
}

// Shows an icon made from any sprite, with no pick-up flight and no need of a target. onDropMove
// still needs a target before this icon follows the finger.
void DropMediator::addDropIcon1(engine::Sprite* source, const engine::Vec2& position, bool, int) {
    if (!source) {
        return;
    }
    const float small = GameOther::getWindowSmallScale();
    engine::Sprite* icon = engine::Sprite::createWithTexture(source->getTexture());
    placeNewIcon(icon, position);
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    icon->setRotation(source->getRotation());
    icon->setScale(source->getScaleX() * small, source->getScaleY() * small);
    icon->runAction(engine::ScaleTo::create(kIconGrowth, small));
    GameSoundManager::playEffect(kNaqiwupinSound);
}

// Moving and ending ---------------------------------------------------------------------------------

void DropMediator::onDropMove(engine::Touch* touch) {
    if (!_dropTargetNode || !_dropIcon) {
        return;
    }
    _dropIcon->setPosition(convertToNodeSpace(touch->getLocation()));
    // The icon follows the finger even while hidden, but the hook waits until the pick-up flight
    // has shown it.
    if (_dropIcon->isVisible()) {
        onVirtualDropMove(touch);
    }
}

void DropMediator::onDropEnd(engine::Touch* touch) {
    if (!_dropTargetNode || !_dropIcon) {
        return;
    }
    // The hook runs first and may end the drag itself, through onDropIconBack or
    // onEndCallBackManural; the target is then null and onDropEndBegin returns without a second
    // flight.
    onVirtualDropEnd(touch);
    onDropEndBegin();
}

// Reads the target unchecked, so callers test it first and call this before clearing it.
engine::Vec2 DropMediator::itemHomeInMediator() const {
    return convertToNodeSpace(_dropTargetNode->getWorldPosition());
}

void DropMediator::onDropEndBegin() {
    if (!_dropTargetNode) {
        return;
    }
    // With no icon to fly, the drag is closed at once, which also shows the item again.
    if (!_dropIcon) {
        onDropEndCallBack();
        return;
    }
    const float small = GameOther::getWindowSmallScale();
    engine::Action* home = flight(kHomeFlight, itemHomeInMediator(), _dropTargetNode->getRotation(),
                                  inKeepSizeRule(_dropTargetNode) ? &small : nullptr);
    // The target stays set during the 0.3 s flight, because the callback needs it to show the
    // item.
    _dropIcon->runAction(engine::Sequence::create(home, engine::CallFunc::create([this] { onDropEndCallBack(); })));
}

void DropMediator::onDropEndCallBack() {
    removeDropIcon();
    if (_dropTargetNode) {
        _dropTargetNode->setVisible(true);
    }
    _dropTargetNode = nullptr;
}

void DropMediator::onDropIconBack() {
    if (!_dropTargetNode) {
        return;
    }
    // The reference keeps the item alive until the copy lands, since the mediator forgets it
    // below.
    engine::RefPtr<engine::Node> item(_dropTargetNode);
    engine::Sprite* copy = _dropIcon ? GameOther::cloneSprite(_dropIcon) : nullptr;
    if (copy) {
        copy->setVisible(true);
        copy->setScale(_dropIcon->getScaleX(), _dropIcon->getScaleY());
        copy->setAnchorPoint(_dropIcon->getAnchorPoint());
        copy->setRotation(_dropIcon->getRotation());
        addChild(copy, 1);
        copy->setPosition(_dropIcon->getPosition());
        const float small = GameOther::getWindowSmallScale();
        const bool shrink = houseDragKeepsSize();
        copy->runAction(engine::Sequence::create(
            flight(kHomeFlight, itemHomeInMediator(), item->getRotation(), shrink ? &small : nullptr),
            engine::CallFunc::create([item] { item->setVisible(true); }), engine::RemoveSelf::create()));
    } else {
        item->setVisible(true);
    }
    // This comes after the copy has taken the icon's pose and the way home is worked out, as both
    // depend on what it clears.
    onEndCallBackManural();
    setClickTargetNode(nullptr);
}

// Unlike onDropEndCallBack, this does not make the item visible; the caller decides what becomes
// of it.
void DropMediator::onEndCallBackManural() {
    removeDropIcon();
    _dropTargetNode = nullptr;
}

void DropMediator::removeDropIcon() {
    if (_dropIcon) {
        _dropIcon->removeFromParent();
        _dropIcon = nullptr;
    }
}

// Menu and particles --------------------------------------------------------------------------------

void DropMediator::setMenuLayerTouch(MenuLayer* menu, engine::Touch* touch) {
    if (menu) {
        menu->menuButton(touch, true, true, true);
    }
}

void DropMediator::yanhuaParticleEffect(engine::Node* parent, engine::Vec2 position, bool withSound) {
    GameOther::create_particle(parent, "dressup.plist", position, GameOther::getWindowSmallScale(),
                               withSound ? kButtonclothesSound : "");
}

// The caller gives the scale here, while yanhuaParticleEffect uses the window's small scale.
void DropMediator::circleParticleEffect(engine::Node* parent, engine::Vec2 position, float scale) {
    GameOther::create_particle(parent, GameOther::getPlatformPlist("bigstar"), position, scale, kButtonclothesSound);
}
