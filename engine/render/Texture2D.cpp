#include "engine/render/Texture2D.h"

#include <atomic>

#include "engine/render/Image.h"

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
