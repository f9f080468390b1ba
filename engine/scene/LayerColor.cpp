/*
 * Fills a layer's rectangle with one colour. The create and init overloads lead to the init with a
 * width and height, with transparent black and the window size as defaults. That init splits the
 * colour into node colour and opacity, and draw joins them again into four equal vertices for the
 * renderer.
 */
#include "engine/scene/LayerColor.h"

#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create() { return createAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) { return createAutoreleased<LayerColor>(color); }

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init() { return init(Color4B(0, 0, 0, 0)); }

bool LayerColor::init(const Color4B& color) {
    // The window size is read once, here; the layer does not follow later changes by itself.
    const Size& win = Director::getInstance()->getWinSize();
    return init(color, win.width, win.height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    Layer::init();
    setColor(Color3B(color.r, color.g, color.b));
    // Alpha is stored as the node's opacity, so it comes back to draw in displayedOpacity.
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    if (!renderer || _contentSize.width <= 0 || _contentSize.height <= 0) {
        return;
    }
    Color4B colour = vertexColor(getDisplayedColor(), displayedOpacity, _blendFunc);
    const float w = _contentSize.width, h = _contentSize.height;
    Vertex quad[4] = {{Vec2(0, 0), colour, Vec2()},
                      {Vec2(w, 0), colour, Vec2()},
                      {Vec2(0, h), colour, Vec2()},
                      {Vec2(w, h), colour, Vec2()}};
    // The corners run bottom left, bottom right, top left, top right. The two triangles share the
    // diagonal 1-2 and both wind counter-clockwise.
    static const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    Triangles triangles;
    triangles.vertices = quad;
    triangles.vertexCount = 4;
    triangles.indices = indices;
    triangles.indexCount = 6;
    // No texture is passed, so the vertices' texture coordinates stay empty. Positions are in the
    // layer's own space and transform places them.
    renderer->drawTriangles(nullptr, _blendFunc, triangles, transform);
}

}  // namespace engine
