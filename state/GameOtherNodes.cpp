// Node copies: a sprite cloned with its children, and a sprite's picture as an image.
#include "engine/render/Image.h"
#include "engine/render/SpritePicture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LoadingBar.h"
#include "engine/scene/Sprite.h"
#include "state/GameOther.h"

namespace {

// Copies sprites together with their children, and hands a sprite's picture over as an image.
// cloneSprite makes a new sprite on the same texture and rectangle, so the texture is shared, then
// copies its fields and adds what cloneChild returns for each child. The copying goes two levels
// down: children and grandchildren are included, deeper nodes are not. The clone comes back
// without a parent, for the caller to add.
engine::Sprite* spriteFromSameTexture(engine::Sprite* source) {
    engine::Texture2D* texture = source->getTexture();
    engine::Sprite* copy =
        texture ? engine::Sprite::createWithTexture(texture, source->getTextureRect()) : engine::Sprite::create();
    return copy;
}

// A copy of a child: sprite properties, then its own children one level deeper.
engine::Node* cloneChild(engine::Node* child, bool withChildren);

void copyChildSpriteFields(engine::Sprite* from, engine::Sprite* to) {
    to->setTag(from->getTag());
    to->setName(from->getName());
    to->setRotation(from->getRotation());
    to->setPosition(from->getPosition());
    to->setAnchorPoint(from->getAnchorPoint());
    to->setScale(from->getScaleX(), from->getScaleY());
    to->setColor(from->getColor());
    to->setOpacity(from->getOpacity());
    to->setVisible(from->isVisible());
}

engine::Node* cloneChild(engine::Node* child, bool withChildren) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    // Tested before the sprite check, so a child with this name is rebuilt as a loading bar even
    // when it is not a sprite. The bar takes over only the picture, position and name.
    if (child->getName() == "nengliangtiao") {
        const std::string picture = sprite ? sprite->getImageName() : std::string();
        engine::LoadingBar* bar = engine::LoadingBar::create(picture);
        bar->setPosition(child->getPosition());
        bar->setName(child->getName());
        return bar;
    }
    if (!sprite) {
        return nullptr;
    }
    engine::Sprite* copy = spriteFromSameTexture(sprite);
    copyChildSpriteFields(sprite, copy);
    if (withChildren) {
        for (engine::Node* grandChild : sprite->getChildren()) {
            // Passing false ends the recursion at this level. A null result means the grandchild
            // is neither a sprite nor a bar, and it is left out.
            if (engine::Node* grandCopy = cloneChild(grandChild, false)) {
                copy->addChild(grandCopy);
            }
        }
    }
    return copy;
}

}  // namespace

engine::Sprite* GameOther::cloneSprite(engine::Sprite* sprite) {
    if (!sprite) {
        return nullptr;
    }
    // Position and tag are not carried over to the top copy, so the caller places it.
    engine::Sprite* copy = spriteFromSameTexture(sprite);
    copy->setRotation(sprite->getRotation());
    copy->setFlippedX(sprite->isFlippedX());
    copy->setFlippedY(sprite->isFlippedY());
    copy->setScale(sprite->getScaleX(), sprite->getScaleY());
    copy->setAnchorPoint(sprite->getAnchorPoint());
    copy->setName(sprite->getName());
    copy->setContentSize(sprite->getContentSize());
    copy->setOpacity(sprite->getOpacity());
    for (engine::Node* child : sprite->getChildren()) {
        if (engine::Node* childCopy = cloneChild(child, true)) {
            copy->addChild(childCopy);
        }
    }
    return copy;
}

engine::Image* GameOther::createImageFromSprite(engine::Sprite* sprite) {
    return engine::createImageFromSprite(sprite);
}
