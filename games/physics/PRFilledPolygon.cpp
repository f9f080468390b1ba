/*
 * Fills an arbitrary outline with a repeating texture by cutting it into triangles and drawing
 * those as one list. New points go through the triangulator into areaTrianglePoints, and
 * calculateTextureCoordinates then derives one texture coordinate per point. A new texture runs
 * the same calculation, since the coordinates depend on the picture's width. Drawing has two
 * steps: draw queues a command, and onDraw later hands both arrays to the renderer's context.
 */
#include "games/physics/PRFilledPolygon.h"

#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

PRFilledPolygon* PRFilledPolygon::filledPolygonWithPointsAndTexture(const std::vector<Vector2d>& points,
                                                                    engine::Texture2D* texture) {
    return filledPolygonWithPointsAndTextureUsingTriangulator(points, texture, new PRRatcliffTriangulator());
}

// The node takes over the triangulator passed in, so the caller must not delete it or share it
// with another polygon.
PRFilledPolygon* PRFilledPolygon::filledPolygonWithPointsAndTextureUsingTriangulator(
    const std::vector<Vector2d>& points, engine::Texture2D* texture, PRRatcliffTriangulator* triangulator) {
    auto* node = new PRFilledPolygon();
    if (node->init() && node->initWithPointsandTextureusingTriangulator(points, texture, triangulator)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool PRFilledPolygon::initWithPointsAndTexture(const std::vector<Vector2d>& points, engine::Texture2D* texture) {
    return initWithPointsandTextureusingTriangulator(points, texture, new PRRatcliffTriangulator());
}

bool PRFilledPolygon::initWithPointsandTextureusingTriangulator(const std::vector<Vector2d>& points,
                                                                engine::Texture2D* texture,
                                                                PRRatcliffTriangulator* triangulator) {
    // The triangulator has to be in place before setPoints, which would otherwise create a default
    // one.
    this->triangulator.reset(triangulator);
    setTexture(texture);
    setPoints(points);
    return true;
}

void PRFilledPolygon::setPoints(const std::vector<Vector2d>& points) {
    areaTrianglePoints.clear();
    textureCoordinates.clear();
    // cleanup drops the triangulator, so points set after it need a new one.
    if (!triangulator) {
        triangulator = std::make_unique<PRRatcliffTriangulator>();
    }
    const std::vector<Vector2d> triangles = triangulator->triangulateVertices(points);
    areaTrianglePointCount = static_cast<int>(triangles.size());
    areaTrianglePoints.reserve(triangles.size());
    for (const Vector2d& p : triangles) {
        areaTrianglePoints.emplace_back(p.x, p.y);
    }
    calculateTextureCoordinates();
}

void PRFilledPolygon::setTexture(engine::Texture2D* newTexture) {
    texture.reset(newTexture);
    if (newTexture) {
        newTexture->setFilter(engine::Texture2D::Filter::NEAREST);
        newTexture->setWrap(engine::Texture2D::Wrap::REPEAT);
    }
    updateBlendFunc();
    calculateTextureCoordinates();
}

void PRFilledPolygon::updateBlendFunc() {
    blendFunc = texture && texture->hasPremultipliedAlpha() ? engine::BlendFunc::ALPHA_PREMULTIPLIED
                                                            : engine::BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

// Both axes are measured in widths of the picture, v from its top (texture rows start there); the
// wrapping repeats the picture beyond them. The sliceable pictures are square, so v meets their height.
void PRFilledPolygon::calculateTextureCoordinates() {
    // Sized to match the points even without a texture, so the two arrays handed to drawTextured
    // stay equal in length.
    textureCoordinates.assign(areaTrianglePoints.size(), engine::Vec2());
    if (!texture || texture->getPixelsWide() <= 0) {
        return;
    }
    // With a content scale of 2 and a picture 256 pixels wide this is 1/128, so the point (64, 32)
    // maps to (0.5, 0.75).
    const float widthsPerPoint =
        engine::Director::getInstance()->getContentScaleFactor() / static_cast<float>(texture->getPixelsWide());
    for (size_t i = 0; i < areaTrianglePoints.size(); ++i) {
        const engine::Vec2& p = areaTrianglePoints[i];
        textureCoordinates[i] = engine::Vec2(p.x * widthsPerPoint, 1.0f - p.y * widthsPerPoint);
    }
}

void PRFilledPolygon::cleanup() {
    texture.reset();
    triangulator.reset();
    areaTrianglePoints.clear();
    textureCoordinates.clear();
    areaTrianglePointCount = 0;
    engine::Node::cleanup();
}

void PRFilledPolygon::draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint8_t) {
    if (areaTrianglePointCount < 3 || !texture) {
        return;
    }
    // The captured reference keeps this node alive for as long as the queued command exists.
    engine::RefPtr<PRFilledPolygon> self(this);
    renderer->addCustomCommand([self](engine::CustomDrawContext& context) { self->onDraw(context); }, transform);
}

void PRFilledPolygon::onDraw(engine::CustomDrawContext& context) {
    // Checked again because cleanup may have emptied the node after the command was queued.
    if (areaTrianglePointCount < 3 || !texture) {
        return;
    }
    // The wrap mode belongs to the texture, which other users may have changed since setTexture;
    // without REPEAT, coordinates outside 0 to 1 would not tile.
    if (texture->getWrap() != engine::Texture2D::Wrap::REPEAT) {
        texture->setWrap(engine::Texture2D::Wrap::REPEAT);
    }
    context.drawTextured(texture.get(), blendFunc, engine::CustomDrawContext::Primitive::TRIANGLES,
                         areaTrianglePoints.data(), textureCoordinates.data(),
                         static_cast<uint32_t>(areaTrianglePointCount));
}
