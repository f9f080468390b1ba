/*
 * Holds the pictures and settings shared by the brushes and decides which pixels they may touch.
 * Pictures are looked up by name in three separate caches and loaded on a miss. For each stamp
 * row, paintableRow cuts the span to what both pictures can hold, and getIsRange tests single
 * pixels against the mask. Once a brush has set dirty, addSpriteTexture turns the painted picture
 * into a new texture for the target sprite.
 */
#include "paint/DrawManager.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "state/GameOther.h"

namespace {

engine::Image* findIcon(const std::vector<DrawImageIcon>& icons, const std::string& name) {
    for (const DrawImageIcon& icon : icons) {
        if (icon.name == name) {
            return icon.image.get();
        }
    }
    return nullptr;
}

// A picture that cannot be read stays cached as an empty image, so the miss is reported once and
// every brush skips it.
engine::Image* loadImage(const std::string& name, engine::Sprite* sprite) {
    auto* image = new engine::Image();
    image->autorelease();
    // With a sprite the name is only the cache key; no file is read.
    if (sprite) {
        engine::Image* shown = GameOther::createImageFromSprite(sprite);
        return shown ? shown : image;
    }
    std::string error;
    if (!image->initWithImageFile(name, &error)) {
        engine::logText("DrawManager: cannot read " + name + ": " + error);
        engine::traceMissing(name);
        image->init(0, 0);
    }
    return image;
}

engine::Image* cachedOrLoaded(std::vector<DrawImageIcon>& icons, const std::string& name, engine::Sprite* sprite) {
    // A hit ignores the sprite, so a later call with another sprite under the same name returns
    // the first picture.
    if (engine::Image* cached = findIcon(icons, name)) {
        return cached;
    }
    engine::Image* image = loadImage(name, sprite);
    icons.push_back(DrawImageIcon{name, image});
    return image;
}

}  // namespace

engine::Image* DrawManager::getInitImageIcon(const std::string& name, engine::Sprite* sprite) {
    return cachedOrLoaded(initIcons, name, sprite);
}

engine::Image* DrawManager::getDrawImageIcon(const std::string& name, engine::Sprite* sprite) {
    return cachedOrLoaded(drawIcons, name, sprite);
}

engine::Image* DrawManager::getRangeImageIcon(const std::string& name) {
    // A null mask makes getIsRange accept every pixel.
    if (name.find(".png") == std::string::npos) {
        return nullptr;
    }
    return cachedOrLoaded(rangeIcons, name, nullptr);
}

void DrawManager::clearDrawImage(const std::string& name) {
    for (DrawImageIcon& icon : initIcons) {
        std::string error;
        // Reloaded in place: the painting and its sprite keep the same image.
        if (icon.name == name && !icon.image->initWithImageFile(name, &error)) {
            engine::logText("DrawManager: cannot reload " + name + ": " + error);
        }
    }
}

bool DrawManager::getIsRange(int32_t x, int32_t y) const {
    if (!rangeImage) {
        return true;
    }
    const int64_t offset = drawpixels::offsetOf(rangeImage->getWidth(), rangeImage->getHeight(), x, y);
    // Pixels outside the mask's buffer count as paintable.
    if (!drawpixels::holds(*rangeImage, offset)) {
        return true;
    }
    // Only a mask alpha of 0 blocks painting; partial alpha does not weaken the brush.
    return rangeImage->data()[static_cast<size_t>(offset) + 3] != 0;
}

void DrawManager::addSpriteTexture() {
    if (!dirty || !targetSprite || !initImage) {
        return;
    }
    auto* texture = new engine::Texture2D();
    texture->autorelease();
    if (!texture->initWithImage(initImage.get())) {
        return;
    }
    targetSprite->setTexture(texture);
    targetSprite->setTextureRect(engine::Rect(engine::Vec2(), texture->getContentSize()));
    // Reached only after a successful upload, so failures are not counted.
    ++uploadCount;
}

bool DrawManager::canPaint() const {
    // The radius test also keeps coverPixel from dividing by zero.
    return initImage && drawImage && radius > 0 && initImage->getWidth() > 0 && initImage->getHeight() > 0;
}

drawpixels::RowSpan DrawManager::paintableRow(const DrawRect& rect, int32_t y, int64_t& rowOffset) const {
    const int32_t width = initImage->getWidth();
    rowOffset = drawpixels::offsetOf(width, initImage->getHeight(), 0, y);
    drawpixels::RowSpan span = drawpixels::stampRow(rect, y, radius, width);
    // The draw picture is read at the init picture's offsets; a smaller one ends sooner.
    const int64_t drawPixels = (static_cast<int64_t>(drawImage->data().size()) - rowOffset) / 4;
    if (drawPixels <= span.last) {
        span.last = static_cast<int32_t>(drawPixels - 1);
    }
    return span;
}

void DrawManager::releaseDrawAndRangeImages() {
    // Init icons are kept, because they hold the painting itself.
    drawIcons.clear();
    rangeIcons.clear();
    drawImage.reset();
    rangeImage.reset();
}
