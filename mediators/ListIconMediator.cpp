/*
 * Builds one list cell from a source sprite: a centred copy as the icon, with an optional back
 * image, shadow and badge around it. The parts are found again by child tag, so the tag given to a
 * badge decides whether hasLock and hasBadge see it. The icon is placed first, because the shadow
 * and the badge take their positions from it.
 */
#include "mediators/ListIconMediator.h"

#include "engine/scene/Sprite.h"
#include "state/CommonAssets.h"
#include "state/GameData.h"
#include "state/GameOther.h"

namespace {

constexpr int kIconZ = 3;
constexpr int kBackZ = 1;
constexpr float kCellExtraWidth = 20;
constexpr float kCellExtraHeight = 30;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

ListIconMediator* ListIconMediator::create() { return engine::createAutoreleased<ListIconMediator>(); }

// Turns a badge picture into its child tag: "lv3_dressup.png" starts with "lv" and contains
// "_dressup.png", so it is a level badge. Other pictures get -1, which the lookups by tag here do
// not ask for.
int ListIconMediator::badgeTag(const std::string& picture) {
    if (picture == kRewardBadgePicture) {
        return kTagRewardBadge;
    }
    if (picture == "suo.png") {
        return kTagPlainLock;
    }
    return contains(picture, "_dressup.png") && picture.compare(0, 2, "lv") == 0 ? kTagLevelBadge : -1;
}

// The source sprite is only copied and stays where it is. If the copy fails, the cell keeps its
// size and gets no children. The fileName field is not touched; setFileName fills it.
void ListIconMediator::addFileName(engine::Sprite* sprite, const std::string& badge, const std::string& backImage,
                                   const std::string& shadowImage) {
    engine::Sprite* icon = GameOther::cloneSprite(sprite);
    if (!icon) {
        return;
    }
    const std::string& name = sprite->getName();
    placeIcon(icon, name);
    setContentSize(engine::Size(icon->getContentSize().width + kCellExtraWidth,
                                icon->getContentSize().height * icon->getScaleY() + kCellExtraHeight));
    if (!backImage.empty()) {
        addBackImage(backImage);
    }
    if (!shadowImage.empty()) {
        addShadow(icon, shadowImage);
    }
    if (!badge.empty()) {
        addBadge(badge);
    }
}

// Clothes pieces sit a little apart and remember their kind: coats 0, pants 1, shoes 2.
void ListIconMediator::placeIcon(engine::Sprite* icon, const std::string& name) {
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    icon->setPosition(engine::Vec2::ZERO);
    // The first match wins, and a name with none of these words leaves the user value as it was.
    if (contains(name, "coat")) {
        setUserDataFloat(0);
    } else if (contains(name, "pant")) {
        icon->setPosition(engine::Vec2(5, 5));
        setUserDataFloat(1);
    } else if (contains(name, "shoes")) {
        icon->setPosition(engine::Vec2(5, 20));
        setUserDataFloat(2);
    }
    addChild(icon, kIconZ, kTagIcon);
}

void ListIconMediator::addBackImage(const std::string& picture) {
    engine::Sprite* back = engine::Sprite::create(picture);
    addChild(back, kBackZ, kTagBackImage);
}

void ListIconMediator::addShadow(engine::Sprite* icon, const std::string& picture) {
    engine::Sprite* shadow = engine::Sprite::create(picture);
    // The anchor is the centre, so the bottom edge lies half the scaled height below it: at y 20,
    // height 100 and scale 0.5 it is 20 - 25 = -5.
    const float bottom = icon->getPositionY() - icon->getContentSize().height * icon->getScaleY() * 0.5f;
    shadow->setPosition(engine::Vec2(icon->getPositionX(), bottom));
    addChild(shadow, kBackZ);
}

engine::Sprite* ListIconMediator::addBadge(const std::string& picture) {
    engine::Sprite* badge = engine::Sprite::create(picture);
    engine::Sprite* icon = getIcon();
    // The same sum upwards gives the top edge, 45 for that icon; a cell without an icon puts the
    // badge at its origin.
    const float top = icon ? icon->getPositionY() + icon->getContentSize().height * icon->getScaleY() * 0.5f : 0;
    badge->setPosition(engine::Vec2(icon ? icon->getPositionX() : 0, top));
    addChild(badge, kIconZ, badgeTag(picture));
    // Reward badges are also kept in a shared GameData vector, whose reference holds the sprite
    // even after the cell is gone. badgesGoToDressVector has to be set before the badge is added,
    // as it is read only here.
    if (badge->getTag() == kTagRewardBadge) {
        GameData* data = GameData::getInstance();
        (badgesGoToDressVector ? data->listRewardIconVector2 : data->listRewardIconVector1)
            .push_back(engine::RefPtr<engine::Sprite>(badge));
    }
    return badge;
}

engine::Sprite* ListIconMediator::getIcon() const { return dynamic_cast<engine::Sprite*>(getChildByTag(kTagIcon)); }

// Level badges do not count here; only the plain lock and the reward badge do.
bool ListIconMediator::hasBadge() const {
    return getChildByTag(kTagPlainLock) != nullptr || getChildByTag(kTagRewardBadge) != nullptr;
}
