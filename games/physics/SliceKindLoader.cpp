/*
 * Builds a throwable sprite from its table row in a fixed order: outline from the body definition,
 * scaled vertices, physics body, then the picture on that body. A failed step returns null and
 * leaves no body behind in the world.
 */
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "games/physics/BodyDefinition.h"
#include "games/physics/PolygonSprite.h"
#include "games/physics/SliceKinds.h"

namespace {
constexpr float kDensity = 5.0f;
constexpr float kFriction = 1.0f;
constexpr float kRestitution = 0.2f;
}  // namespace

// A linear search; SliceKind::piece has no row, so loadSliceKind returns null for it.
const SliceKindRow* sliceKindRow(SliceKind kind) {
    for (const SliceKindRow& row : kSliceKinds) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

PolygonSprite* loadSliceKind(b2World* world, float scale, SliceKind kind) {
    const SliceKindRow* row = sliceKindRow(kind);
    if (!row) {
        return nullptr;
    }
    const char* stem = row->stem;
    std::vector<Vector2d> pixels;
    std::string error;
    if (!readBodyOutline(stem, pixels, error)) {
        engine::log("slicing: %s, no %s", error.c_str(), stem);
        return nullptr;
    }
    std::vector<b2Vec2> vertices;
    vertices.reserve(pixels.size());
    for (const Vector2d& p : pixels) {
        // The sprite gets the same scale, which keeps outline and picture matched: at scale 0.5,
        // pixel 64 lies at 32 points, or 1 metre.
        vertices.emplace_back(p.x * scale / PolygonSprite::kPointsPerMetre,
                              p.y * scale / PolygonSprite::kPointsPerMetre);
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const b2Vec2 centre(win.width * 0.5f / PolygonSprite::kPointsPerMetre,
                        win.height * 0.5f / PolygonSprite::kPointsPerMetre);
    b2Body* body = PolygonSprite::createBodyForWorld(
        world, centre, 0, vertices.data(), static_cast<int>(vertices.size()), kDensity, kFriction, kRestitution);
    if (!body) {
        engine::log("slicing: %s.plist has no usable convex outline, no %s", stem, stem);
        return nullptr;
    }
    PolygonSprite* sprite = PolygonSprite::spriteWithFile(std::string(stem) + ".png", body, scale);
    if (!sprite) {
        // Without a sprite nothing else refers to this body, so it is removed here.
        world->DestroyBody(body);
        return nullptr;
    }
    // Replaces the default type, which is piece.
    sprite->type = kind;
    return sprite;
}
