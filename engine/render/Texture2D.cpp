#include "engine/render/Texture2D.h"

#include <atomic>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"

namespace engine {

namespace {
Texture2D::ReleaseHook releaseHook = nullptr;
std::atomic<uint64_t> lastRevision{0};
}  // namespace

uint64_t Texture2D::nextRevision() { return ++lastRevision; }

void Texture2D::setReleaseHook(ReleaseHook hook) { releaseHook = hook; }

Texture2D::~Texture2D() {
    if (_glName != 0 && releaseHook) {
        releaseHook(this, _glName);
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
    _pixels.clear();
    _revision = nextRevision();
    return true;
}

}  // namespace engine
