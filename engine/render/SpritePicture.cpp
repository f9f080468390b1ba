/*
 * Turns the frame a sprite shows into an image by one of two ways. Render targets have no pixels
 * in memory, so their frame is drawn into a new render texture and read back; other textures are
 * copied texel by texel, undoing rotation and trimming on the way.
 */
#include "engine/render/SpritePicture.h"

#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Rounds to nearest, so a size of 11.9999 gives 12 where a plain cast would give 11.
int pixels(float points) { return static_cast<int>(std::lround(points)); }

// The texel shown at (x, y) of the frame rect, x rightwards and y downwards in the upright picture.
Color4B frameTexel(const Texture2D& texture, const Rect& rect, bool rotated, int x, int y) {
    int tx = pixels(rect.origin.x) + x, ty = pixels(rect.origin.y) + y;
    if (rotated) {
        // Stored a quarter turn clockwise: the upright picture's row y is the stored column.
        tx = pixels(rect.origin.x) + pixels(rect.size.width) - 1 - y;
        // With a stored rect at (10, 20) of 4 x 6, the upright picture is 6 x 4: its pixel (0, 0)
        // reads texel (13, 20) and (5, 3) reads (10, 25).
        ty = pixels(rect.origin.y) + x;
    }
    const uint8_t* p = texture.texelAt(tx, ty);
    return p ? Color4B(p[0], p[1], p[2], p[3]) : Color4B(0, 0, 0, 0);
}

Image* copyFramePixels(const Sprite& sprite, Image* image) {
    const Texture2D& texture = *sprite.getTexture();
    const Rect& rect = sprite.getTextureRect();
    bool rotated = sprite.isTextureRectRotated();
    int frameW = pixels(rotated ? rect.size.height : rect.size.width);
    int frameH = pixels(rotated ? rect.size.width : rect.size.height);
    // The trimmed frame sits at its offset from the untrimmed picture's bottom-left corner.
    int left = pixels(sprite.getOffsetPosition().x);
    // The offset counts up from the bottom while image rows count down from the top: height 10,
    // offset 2 and frame height 5 give top 3, leaving two rows below.
    int top = image->getHeight() - pixels(sprite.getOffsetPosition().y) - frameH;
    for (int y = 0; y < frameH; ++y) {
        for (int x = 0; x < frameW; ++x) {
            image->setPixel(left + x, top + y, frameTexel(texture, rect, rotated, x, y));
        }
    }
    if (texture.hasPremultipliedAlpha()) {
        PngCodec::unpremultiply(image->data());
    }
    return image;
}

Image* drawFrame(Sprite* sprite, int width, int height) {
    RenderTexture* target = RenderTexture::create(width, height);
    // A fresh sprite of the same frame is drawn, so the original's own position, scale or colour
    // does not reach the picture.
    Sprite* copy = Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    copy->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    target->beginWithClear(0, 0, 0, 0);
    target->drawNode(copy);
    target->end();
    return target->newImage();
}

}  // namespace

Image* createImageFromSprite(Sprite* sprite) {
    if (!sprite || !sprite->getTexture()) {
        return nullptr;
    }
    int width = pixels(sprite->getContentSize().width), height = pixels(sprite->getContentSize().height);
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    if (sprite->getTexture()->isRenderTarget()) {
        return drawFrame(sprite, width, height);
    }
    auto* image = new Image();
    image->autorelease();
    image->init(width, height);
    return copyFramePixels(*sprite, image);
}

}  // namespace engine
