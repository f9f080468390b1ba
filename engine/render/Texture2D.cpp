/*
 * Holds a picture's pixels, or stands for a render target or a part of an atlas page, and tracks
 * changes by revision numbers. The renderer plugs in two hooks: one frees the GL texture on
 * destruction, the other refills pixels that releasePixels dropped, when getPixels next asks for
 * them. A region keeps no pixels and passes texel reads on to its page, which it retains.
 */
#include "engine/render/Texture2D.h"

#include <atomic>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"

namespace engine {

namespace {
Texture2D::ReleaseHook releaseHook = nullptr;
Texture2D::RestoreHook restoreHook = nullptr;
// Shared by all textures and atomic, so textures made on different threads still draw distinct
// numbers. The first one handed out is 1, which differs from the initial uploaded revision of 0.
std::atomic<uint64_t> lastRevision{0};
}  // namespace

uint64_t Texture2D::nextRevision() { return ++lastRevision; }

void Texture2D::setReleaseHook(ReleaseHook hook) { releaseHook = hook; }
void Texture2D::setRestoreHook(RestoreHook hook) { restoreHook = hook; }

const PixelBytes& Texture2D::getPixels() const {
    // The flag is cleared only when the hook succeeds, so after a failure the next call tries
    // again.
    if (_pixelsReleased && restoreHook && restoreHook(this, _pixels)) {
        _pixelsReleased = false;
    }
    return _pixels;
}

void Texture2D::releasePixels() {
    if (canReleasePixels()) {
        // Swapping with a temporary gives the memory back; clear() could keep the capacity.
        PixelBytes().swap(_pixels);
        _pixelsReleased = true;
    }
}

bool Texture2D::holdsPixels() const {
    const size_t expected = static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4;
    return expected > 0 && (_renderTarget || _pixelsReleased || _pixels.size() >= expected);
}

Texture2D::~Texture2D() {
    // A name of 0 means there is no GL texture to free.
    if (_glName != 0 && releaseHook) {
        releaseHook(this, _glName);
    }
    if (_page) {
        _page->release();
    }
}

bool Texture2D::initWithImage(const Image* image) {
    if (!image) {
        return false;
    }
    return initWithData(image->data().data(), image->getWidth(), image->getHeight(), image->isPremultipliedAlpha());
}

bool Texture2D::initWithData(const uint8_t* rgba, int width, int height, bool premultiplied) {
    if (width <= 0 || height <= 0 || !rgba) {
        return false;
    }
    _width = width;
    _height = height;
    _premultiplied = premultiplied;
    _renderTarget = false;
    // Cleared so that getPixels does not replace the new pixels with the older ones from the GPU.
    _pixelsReleased = false;
    _pixels.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    _revision = nextRevision();
    return true;
}

bool Texture2D::initWithPng(const uint8_t* data, size_t size, std::string& error) {
    int width = 0, height = 0;
    if (!PngCodec::decodePremultiplied(data, size, _pixels, width, height, error)) {
        return false;
    }
    _width = width;
    _height = height;
    _premultiplied = true;
    _renderTarget = false;
    _revision = nextRevision();
    return true;
}

// Moves the buffer in without checking its size: the caller must supply width x height x 4 bytes.
void Texture2D::initWithPixels(PixelBytes pixels, int width, int height, bool premultiplied) {
    _pixels = std::move(pixels);
    _width = width;
    _height = height;
    _premultiplied = premultiplied;
    _renderTarget = false;
    _revision = nextRevision();
}

bool Texture2D::initAsRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    _width = width;
    _height = height;
    _premultiplied = true;
    _renderTarget = true;
    _pixelsReleased = false;
    _pixels.clear();
    _revision = nextRevision();
    return true;
}

bool Texture2D::initAsRegion(Texture2D* page, int x, int y, int width, int height) {
    // The region must lie wholly on the page: on one 256 wide, x 200 with width 56 fits and 57 is
    // refused.
    if (!page || page == this || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > page->_width ||
        y + height > page->_height) {
        return false;
    }
    // Retained before the old page is released, so setting the same page again cannot free it in
    // between.
    page->retain();
    if (_page) {
        _page->release();
    }
    _page = page;
    _pageX = x;
    _pageY = y;
    _width = width;
    _height = height;
    _premultiplied = page->_premultiplied;
    _renderTarget = false;
    _pixels.clear();
    ++_revision;
    return true;
}

const uint8_t* Texture2D::texelAt(int x, int y) const {
    // Tested against the region's own size, so a read past its edge does not return a neighbour's
    // texel on the page.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return nullptr;
    }
    if (_page) {
        return _page->texelAt(_pageX + x, _pageY + y);
    }
    // In a texture 10 wide, texel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    size_t index = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    return index + 4 <= _pixels.size() ? &_pixels[index] : nullptr;
}

}  // namespace engine
