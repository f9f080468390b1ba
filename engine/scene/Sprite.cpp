#include "engine/scene/Sprite.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
Sprite::DrawHook drawHook = nullptr;
}

void Sprite::setDrawHook(DrawHook hook) { drawHook = hook; }

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }
Sprite* Sprite::create(const std::string& fileName) { return createAutoreleased<Sprite>(fileName); }
Sprite* Sprite::createWithTexture(Texture2D* texture) { return createAutoreleased<Sprite>(texture); }
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createAutoreleased<Sprite>(texture, rect);
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) { return createAutoreleased<Sprite>(frame); }
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

Sprite::Sprite() { _anchorPoint = Vec2::ANCHOR_MIDDLE; }

Sprite::~Sprite() {
    if (_texture) {
        _texture->release();
    }
}

bool Sprite::init() {
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    return true;
}

bool Sprite::init(const std::string& fileName) {
    init();
    setTexture(fileName);
    return true;
}

bool Sprite::init(Texture2D* texture) {
    init();
    if (texture) {
        assignTexture(texture);
        setTextureRect(Rect(Vec2(), texture->getContentSize()));
        _imageName = texture->getName();
    }
    return true;
}

bool Sprite::init(Texture2D* texture, const Rect& rect) {
    init();
    assignTexture(texture);
    setTextureRect(rect);
    if (texture) {
        _imageName = texture->getName();
    }
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    init();
    if (frame) {
        setSpriteFrame(frame);
    }
    return true;
}

void Sprite::assignTexture(Texture2D* texture) {
    if (texture == _texture) {
        return;
    }
    if (texture) {
        texture->retain();
    }
    if (_texture) {
        _texture->release();
    }
    _texture = texture;
    updateBlendFunc();
}

void Sprite::updateBlendFunc() {
    bool premultiplied = !_texture || _texture->hasPremultipliedAlpha();
    _blendFunc = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void Sprite::setTexture(const std::string& fileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    assignTexture(texture);
    setTextureRect(Rect(Vec2(), texture->getContentSize()));
    _imageName = fileName;
}

void Sprite::setTexture(Texture2D* texture) {
    assignTexture(texture);
    if (texture && _rect.size.width == 0 && _rect.size.height == 0) {
        setTextureRect(Rect(Vec2(), texture->getContentSize()));
    }
    if (texture) {
        _imageName = texture->getName();
    }
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
    _offsetPosition = Vec2((untrimmedSize.width - rect.size.width) / 2 + _unflippedOffset.x,
                           (untrimmedSize.height - rect.size.height) / 2 + _unflippedOffset.y);
    if (rotated) {
        _offsetPosition = Vec2((untrimmedSize.width - rect.size.height) / 2 + _unflippedOffset.x,
                               (untrimmedSize.height - rect.size.width) / 2 + _unflippedOffset.y);
    }
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    _unflippedOffset = frame->getOffset();
    assignTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    _imageName = frame->getName();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!_texture) {
        return nullptr;
    }
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffset, _contentSize);
    frame->setName(_imageName);
    return frame;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == _texture && frame->getRect() == _rect;
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    if (drawHook && _texture) {
        drawHook(this, renderer, transform, displayedOpacity);
    }
}

}  // namespace engine
