/*
 * Describes which part of a texture a sprite shows and keeps that texture alive. Both factories
 * lead to init, which takes a reference that the destructor gives back.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"

namespace engine {

// For an untrimmed picture: a 32 x 48 rectangle also becomes the original size, with no rotation
// and the default offset.
SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame::~SpriteFrame() {
    // Null when init refused its texture, so there is no reference to give back.
    if (_texture) {
        _texture->release();
    }
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (!texture) {
        return false;
    }
    texture->retain();
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    // The texture's name is only the starting value; setName can replace it when several frames
    // share one texture.
    _name = texture->getName();
    return true;
}

}  // namespace engine
