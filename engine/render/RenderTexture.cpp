/*
 * Draws node trees into an off-screen target, then shows, reads back or saves the result. begin or
 * beginWithClear opens a drawing on the renderer pictureRenderer picks, drawNode queues trees into
 * it, and end has that renderer draw them. Where nothing can be drawn, reading back yields the
 * last clear colour instead. A sprite holding the target's texture puts the picture on screen.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Trace.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SharedOffscreenRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

uint8_t toByte(float v) {
    // Clamps first, then rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes
    // 255.5, cut to 255.
    float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<uint8_t>(clamped * 255 + 0.5f);
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) { return createAutoreleased<RenderTexture>(width, height); }

RenderTexture::RenderTexture() : _target(std::make_unique<RenderTarget>()) { _anchorPoint = Vec2::ANCHOR_MIDDLE; }

RenderTexture::~RenderTexture() {
    if (_begun) {
        // Closes a drawing still open while the target it points to exists.
        end();
    }
    if (_sprite) {
        _sprite->release();
    }
}

bool RenderTexture::init(int width, int height) {
    if (!Node::init() || !_target->init(width, height)) {
        return false;
    }
    _target->setSharesDepthStencil(true);
    _sprite = Sprite::createWithTexture(_target->getTexture());
    // Balanced by the release in the destructor.
    _sprite->retain();
    _sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    setContentSize(_sprite->getContentSize());
    return true;
}

void RenderTexture::begin() { start(nullptr); }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (_begun) {
        return;
    }
    // Kept straight, because readInto fills a straight-alpha image with it.
    _clearColor = Color4F(r, g, b, a);
    // The target holds premultiplied colour.
    const Color4F premultiplied(r * a, g * a, b * a, a);
    start(&premultiplied);
}

void RenderTexture::start(const Color4F* clear) {
    if (_begun) {
        return;
    }
    _begun = true;
    Renderer* renderer = pictureRenderer();
    // _drawing stays null when beginTarget refuses, which turns drawNode into a no-op. The refused
    // target must still be ended, so that happens here and end() skips it.
    _drawing = renderer && renderer->beginTarget(_target.get(), clear) ? renderer : nullptr;
    if (renderer && !_drawing) {
        renderer->endTarget();
    }
}

void RenderTexture::end() {
    if (!_begun) {
        return;
    }
    _begun = false;
    if (_drawing) {
        _drawing->endTarget();
    }
    _drawing = nullptr;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::drawNode(Node* node) {
    if (_drawing && node) {
        // Starts at full opacity, so the opacity of the node's parents does not count, while their
        // transforms do.
        node->visit(_drawing, parentToWorld(node), 255);
    }
}

Image* RenderTexture::newImage() const {
    auto* image = new Image();
    image->autorelease();
    readInto(image);
    return image;
}

void RenderTexture::readInto(Image* image) const {
    Renderer* renderer = pictureRenderer();
    if (renderer && renderer->readPixels(_target.get(), image)) {
        // readPixels delivers premultiplied colour; callers are promised straight alpha.
        PngCodec::unpremultiply(image->data());
        image->setPremultipliedAlpha(false);
        return;
    }
    image->init(_target->getWidth(), _target->getHeight());
    image->setPremultipliedAlpha(false);
    const Color4B fill(toByte(_clearColor.r), toByte(_clearColor.g), toByte(_clearColor.b), toByte(_clearColor.a));
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            image->setPixel(x, y, fill);
        }
    }
}

bool RenderTexture::saveToFile(const std::string& path, std::string* error) const {
    return newImage()->saveToFile(path, error);
}

std::unique_ptr<PngFileWrite> RenderTexture::saveToFileInBackground(const std::string& path, std::string* error) const {
    // Read as drawn (premultiplied): the write turns it straight, away from the frame.
    auto picture = std::make_unique<Image>();
    Renderer* renderer = pictureRenderer();
    if (!renderer || !renderer->readPixels(_target.get(), picture.get())) {
        // Falls back to the flat clear colour, which readInto marks as straight.
        readInto(picture.get());
    }
    std::unique_ptr<PngFileWrite> write = PngFileWrite::start(std::move(picture), path, error);
    if (write) {
        Trace::emit("file", path);
    }
    return write;
}

int RenderTexture::getPixelsWide() const { return _target->getWidth(); }
int RenderTexture::getPixelsHigh() const { return _target->getHeight(); }
Texture2D* RenderTexture::getTexture() const { return _target->getTexture(); }

void RenderTexture::draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    // There is no sprite unless init succeeded.
    if (!_sprite) {
        return;
    }
    // The sprite is not added as a child, so the node's colour is handed over at each draw.
    _sprite->setColor(getDisplayedColor());
    _sprite->visit(renderer, transform, displayedOpacity);
}

}  // namespace engine
