/*
 * Turns a rectangle of a texture into one quad for the renderer. The init forms and setters work
 * through two helpers: assignTexture, which swaps the held reference and picks the blend function,
 * and setTextureRect, which derives the content size and the place of a trimmed picture inside it.
 * Drawing caches nothing: draw rebuilds the quad from the current fields, so a changed flip or
 * rect shows at the next draw. A sprite without a texture is valid and draws nothing.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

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
    // Gives back the one reference that assignTexture took.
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
    // A null texture still succeeds and leaves a sprite with no picture.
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
    // Runs even for a null texture, so the sprite then still gets its size from rect.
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

// The sprite holds one reference to its texture. The new one is retained before the old one is
// released, in case the old one was keeping it alive. Assigning the same texture again changes
// nothing, so a blend function set by hand survives; a different texture resets it.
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
    // Only a rect with both sides 0 is replaced, so a sprite already showing part of a sheet keeps
    // that part when the sheet is swapped.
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
    // Centres the trimmed rect in the untrimmed picture, then shifts it by the frame's offset.
    // With an untrimmed size of 100 by 80, a rect of 60 by 40 and an offset of (5, -3), this gives
    // (20 + 5, 20 - 3) = (25, 17).
    _offsetPosition = Vec2((untrimmedSize.width - rect.size.width) / 2 + _unflippedOffset.x,
                           (untrimmedSize.height - rect.size.height) / 2 + _unflippedOffset.y);
    // The rect keeps its size as stored in the texture, so a rotated one swaps its sides here: a
    // stored 40 by 60 shows as 60 by 40.
    if (rotated) {
        _offsetPosition = Vec2((untrimmedSize.width - rect.size.height) / 2 + _unflippedOffset.x,
                               (untrimmedSize.height - rect.size.width) / 2 + _unflippedOffset.y);
    }
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    // Must be set before setTextureRect, which adds it to the position it works out.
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
    // Passes the unflipped offset, not _offsetPosition, which already includes the centring;
    // setSpriteFrame would otherwise add the centring twice when given this frame.
    SpriteFrame* frame = SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffset, _contentSize);
    frame->setName(_imageName);
    return frame;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares texture and rect alone; rotation, offset and name play no part.
    return frame && frame->getTexture() == _texture && frame->getRect() == _rect;
}

// Texture coordinates of the quad's corners: bottom-left, bottom-right, top-left, top-right.
void Sprite::buildQuad(Vertex* quad, uint8_t displayedOpacity) const {
    // The caller must make sure there is a texture with sides above 0, as draw does, because they
    // are divisors here.
    float texW = static_cast<float>(_texture->getPixelsWide());
    float texH = static_cast<float>(_texture->getPixelsHigh());
    // A rect starting at x 32 and 64 wide in a texture 256 wide gives left 0.125 and right 0.375.
    float left = _rect.origin.x / texW, right = (_rect.origin.x + _rect.size.width) / texW;
    float top = _rect.origin.y / texH, bottom = (_rect.origin.y + _rect.size.height) / texH;
    if (_texture->isRenderTarget()) {
        // Drawn pictures keep their rows from the bottom, as GL draws them.
        top = 1 - top;
        bottom = 1 - bottom;
    }
    Vec2 uv[4];
    if (_rectRotated) {
        // Stored turned a quarter clockwise: the picture's left edge is the region's top edge.
        uv[0] = Vec2(left, top);
        uv[1] = Vec2(left, bottom);
        uv[2] = Vec2(right, top);
        uv[3] = Vec2(right, bottom);
    } else {
        uv[0] = Vec2(left, bottom);
        uv[1] = Vec2(right, bottom);
        uv[2] = Vec2(left, top);
        uv[3] = Vec2(right, top);
    }
    // Corners 0 and 1, like 2 and 3, differ only in side, so swapping their coordinates mirrors
    // the picture. This works on the corners as shown, after any rotation is settled.
    if (_flippedX) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    if (_flippedY) {
        std::swap(uv[0], uv[2]);
        std::swap(uv[1], uv[3]);
    }
    float w = _rectRotated ? _rect.size.height : _rect.size.width;
    float h = _rectRotated ? _rect.size.width : _rect.size.height;
    // A flip also mirrors the trimmed part within the whole picture: with width 100, offset 25 and
    // w 60, the left edge moves to 100 - 25 - 60 = 15.
    float x0 = _flippedX ? _contentSize.width - _offsetPosition.x - w : _offsetPosition.x;
    float y0 = _flippedY ? _contentSize.height - _offsetPosition.y - h : _offsetPosition.y;
    const Vec2 corners[4] = {Vec2(x0, y0), Vec2(x0 + w, y0), Vec2(x0, y0 + h), Vec2(x0 + w, y0 + h)};
    Color4B colour = vertexColor(getDisplayedColor(), displayedOpacity, _blendFunc);
    for (int i = 0; i < 4; ++i) {
        quad[i].position = corners[i];
        quad[i].color = colour;
        quad[i].texCoord = uv[i];
    }
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    if (!renderer || !_texture || _texture->getPixelsWide() <= 0 || _texture->getPixelsHigh() <= 0) {
        return;
    }
    // Two triangles sharing the edge between corners 1 and 2, both wound the same way.
    static const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    Vertex quad[4];
    buildQuad(quad, displayedOpacity);
    Triangles triangles;
    // The vertices live on this call's stack, so the pointer is good only until draw returns.
    triangles.vertices = quad;
    triangles.vertexCount = 4;
    triangles.indices = indices;
    triangles.indexCount = 6;
    renderer->drawTriangles(_texture, _blendFunc, triangles, transform);
}

}  // namespace engine
