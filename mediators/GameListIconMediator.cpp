/*
 * Passes the touches of one list cell on to its UI_List, together with the icon and the cell's
 * position. GameOther::listTouchingNode is shared by the cells and lets one icon at a time hold
 * the touch. onCellTouchBegan claims it and remembers the icon's picture; setSpriteRecoverTexture
 * puts the picture back and gives up the claim, while releaseTouch gives it up without changing
 * the picture.
 */
#include "mediators/GameListIconMediator.h"

#include "engine/events/Touch.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "mediators/UI_List.h"
#include "state/GameOther.h"

GameListIconMediator* GameListIconMediator::create() { return engine::createAutoreleased<GameListIconMediator>(); }

GameListIconMediator* GameListIconMediator::initSprite(int position, engine::Sprite* sprite, const std::string& badge,
                                                       const std::string& backImage, const std::string& shadowImage,
                                                       bool dressList) {
    GameListIconMediator* cell = create();
    // Set ahead of addFileName, so the flag is already in place while the badge is added.
    cell->badgesGoToDressVector = dressList;
    cell->addFileName(sprite, badge, backImage, shadowImage);
    cell->setFileName(sprite ? sprite->getName() : std::string());
    cell->setnum(position);
    return cell;
}

bool GameListIconMediator::isTouchingIcon() const {
    engine::Sprite* icon = getIcon();
    return icon && GameOther::listTouchingNode == icon;
}

void GameListIconMediator::onCellTouchBegan(engine::Touch* touch) {
    engine::Sprite* icon = getIcon();
    // While some icon holds the touch, a press on this or another cell is ignored.
    if (!icon || GameOther::listTouchingNode) {
        return;
    }
    // The picture is stored only on the change to kTouching, so one swapped in during the touch
    // cannot replace the remembered one. The RefPtr keeps that frame alive meanwhile.
    if (icon->getUserDataInt() != kTouching) {
        icon->setUserDataInt(kTouching);
        GameOther::listTouchingNode = icon;
        GameOther::listSpriteFrameMap[icon] = engine::RefPtr<engine::SpriteFrame>(icon->getSpriteFrame());
    }
    if (!hasBadge() && parentNode) {
        parentNode->onTouchListBegan(icon, touch, num);
    }
}

void GameListIconMediator::onCellTouchEnded(engine::Touch* touch) {
    if (parentNode) {
        parentNode->onTouchListEnd(getIcon(), touch, num);
    }
}

// A plain tap is reported whether or not this icon holds the touch. A drag-out counts only for the
// holder, and if the row moved it just lets go without a click.
void GameListIconMediator::onClick(bool dragOut, bool moved) {
    engine::Sprite* icon = getIcon();
    if (!icon || !parentNode) {
        return;
    }
    if (!dragOut) {
        parentNode->onListClick(icon, num);
        setSpriteRecoverTexture();
        return;
    }
    if (!isTouchingIcon()) {
        return;
    }
    if (moved) {
        releaseTouch();
        return;
    }
    parentNode->onListClick(icon, num);
    // Even a badged icon lets go, so the list keeps hearing later touches.
    setSpriteRecoverTexture();
}

void GameListIconMediator::releaseTouch() {
    engine::Sprite* icon = getIcon();
    // Only the holder may release, otherwise one cell could clear another cell's touch.
    if (!icon || !isTouchingIcon()) {
        return;
    }
    GameOther::clearlistTouchingNode();
    icon->stopActionByTag(kTagTouchAction);
    icon->setVisible(true);
    icon->setScale(1);
    icon->setUserDataInt(kReleased);
}

void GameListIconMediator::onBeginTouch(engine::Touch* touch) {
    if (!hasBadge() && parentNode) {
        parentNode->onBeginTouch(touch->getLocation(), getIcon(), num);
    }
}

void GameListIconMediator::onMoveTouch(engine::Touch* touch) {
    if (!hasBadge() && parentNode) {
        parentNode->onMoveTouch(touch, getIcon(), num);
    }
}

void GameListIconMediator::onEndTouch(engine::Touch* touch) {
    if (!hasBadge() && parentNode) {
        parentNode->onEndTouch(touch->getLocation(), getIcon(), num);
    }
    // Runs for badged icons and cells without a list too, since onCellTouchBegan claims the touch
    // for them as well.
    setSpriteRecoverTexture();
}

void GameListIconMediator::setSpriteRecoverTexture() {
    engine::Sprite* icon = getIcon();
    if (!icon) {
        return;
    }
    auto remembered = GameOther::listSpriteFrameMap.find(icon);
    if (remembered != GameOther::listSpriteFrameMap.end() && remembered->second) {
        icon->setSpriteFrame(remembered->second.get());
    }
    icon->setUserDataInt(kReleased);
    // Restoring this icon must not end a touch that belongs to a different one.
    if (GameOther::listTouchingNode == icon) {
        GameOther::clearlistTouchingNode();
    }
}
