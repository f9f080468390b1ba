/*
 * Draws a horizontal slice of a sprite's picture, sized by a percentage. The percentage and
 * direction give a rectangle in node space, buildQuad maps it to the matching part of the texture,
 * and draw hands the four corners to the renderer. The quad is rebuilt on each draw, so setters
 * just store values.
 */
#include "engine/scene/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Two triangles that share the edge between corners 1 and 2, both wound counter-clockwise.
const uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
}

LoadingBar* LoadingBar::create(const std::string& fileName, float percent) {
    return createAutoreleased<LoadingBar>(fileName, percent);
}

bool LoadingBar::init(const std::string& fileName, float percent) {
    bool made = fileName.empty() ? Sprite::init() : Sprite::init(fileName);
    setPercent(percent);
    return made;
}

void LoadingBar::setPercent(float percent) {
    // NaN fails both comparisons inside clamp and would pass through, so it is turned into 0
    // first.
    if (std::isnan(percent))
        percent = 0;
    _percent = std::clamp(percent, 0.0f, 100.0f);
}

Rect LoadingBar::getShownRect() const {
    float width = _contentSize.width * _percent / 100;
    // At 25 percent of a 200 wide bar the width is 50: LEFT covers 0 to 50, RIGHT covers 150 to
    // 200.
    float left = _direction == Direction::LEFT ? 0 : _contentSize.width - width;
    return Rect(left, 0, width, _contentSize.height);
}

// Corners in the order bottom-left, bottom-right, top-left, top-right.
void LoadingBar::buildQuad(uint8_t displayedOpacity) {
    Rect shown = getShownRect();
    float texWidth = static_cast<float>(_texture->getPixelsWide());
    float texHeight = static_cast<float>(_texture->getPixelsHigh());
    // Keeps the divisions below from dividing by zero when the content has no width.
    float fullWidth = std::max(_contentSize.width, 1e-6f);
    float u0 = (_rect.origin.x + _rect.size.width * shown.getMinX() / fullWidth) / texWidth;
    float u1 = (_rect.origin.x + _rect.size.width * shown.getMaxX() / fullWidth) / texWidth;
    float vTop = _rect.origin.y / texHeight;
    // Texture rows count downward while node y grows upward, so the bottom corners take the larger
    // v.
    float vBottom = (_rect.origin.y + _rect.size.height) / texHeight;

    Color3B tint = getDisplayedColor();
    Color4B colour(tint, displayedOpacity);
    // Premultiplied texels need a tint scaled by opacity too: 200 at opacity 128 becomes 100.
    if (_texture->hasPremultipliedAlpha()) {
        colour.r = static_cast<uint8_t>(colour.r * displayedOpacity / 255);
        colour.g = static_cast<uint8_t>(colour.g * displayedOpacity / 255);
        colour.b = static_cast<uint8_t>(colour.b * displayedOpacity / 255);
    }
    float x0 = shown.getMinX(), x1 = shown.getMaxX(), y1 = shown.size.height;
    _vertices[0] = {Vec2(x0, 0), colour, Vec2(u0, vBottom)};
    _vertices[1] = {Vec2(x1, 0), colour, Vec2(u1, vBottom)};
    _vertices[2] = {Vec2(x0, y1), colour, Vec2(u0, vTop)};
    _vertices[3] = {Vec2(x1, y1), colour, Vec2(u1, vTop)};
}

void LoadingBar::draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    // buildQuad relies on this check, since it dereferences the texture and divides by its size.
    if (!renderer || !_texture || _percent <= 0 || _texture->getPixelsWide() <= 0 || _texture->getPixelsHigh() <= 0) {
        return;
    }
    buildQuad(displayedOpacity);
    Triangles triangles;
    triangles.vertices = _vertices.data();
    triangles.vertexCount = 4;
    triangles.indices = kQuadIndices;
    triangles.indexCount = 6;
    renderer->drawTriangles(_texture, _blendFunc, triangles, transform);
}

}  // namespace engine
