/*
 * Builds a textured polygon from the first fixture of a Box2D body and ties the two together. The
 * body must exist first: createBodyForWorld can make one, and the sprite makers then read its
 * vertices and store themselves in its user data. Afterwards, moving the sprite moves the body,
 * and the collision switches change the body's filter.
 */
#include "games/physics/PolygonSprite.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "games/physics/SafePolygon.h"

PolygonSprite* PolygonSprite::spriteWithFile(const std::string& file, b2Body* body, float scale) {
    auto* sprite = new PolygonSprite();
    if (sprite->init() && sprite->initWithFile(file, body, scale)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

PolygonSprite* PolygonSprite::spriteWithTexture(engine::Texture2D* texture, b2Body* body, float scale) {
    auto* sprite = new PolygonSprite();
    if (sprite->init() && sprite->initWithTexture(texture, body, scale)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool PolygonSprite::initWithFile(const std::string& file, b2Body* body, float scale) {
    engine::log("filename:%s", file.c_str());
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    return initWithTexture(texture, body, scale);
}

bool PolygonSprite::initWithTexture(engine::Texture2D* texture, b2Body* body, float scale) {
    // Only the first fixture is examined, and the scale must be positive because the vertices are
    // divided by it. A null texture is not refused: the sprite is made but draws nothing.
    if (!body || !body->GetFixtureList() || scale <= 0 || body->GetFixtureList()->GetType() != b2Shape::e_polygon) {
        return false;
    }
    const auto* shape = static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
    std::vector<Vector2d> points;
    points.reserve(static_cast<size_t>(shape->m_count));
    for (int i = 0; i < shape->m_count; ++i) {
        const b2Vec2& v = shape->m_vertices[i];
        // Dividing by the scale cancels setScale below, so the picture matches the body: at scale
        // 0.5 a vertex at 2 metres is stored as 4 metres' worth of points and drawn at 2.
        points.push_back({v.x / scale * kPointsPerMetre, v.y / scale * kPointsPerMetre});
    }
    setScale(scale);
    if (!initWithPointsAndTexture(points, texture)) {
        return false;
    }
    sliceEntered = false;
    sliceExited = false;
    entryPoint.SetZero();
    exitPoint.SetZero();
    this->body = body;
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // In the body's own space and in metres, unlike the points above.
    centroid = body->GetLocalCenter();
    return true;
}

b2Body* PolygonSprite::createBodyForWorld(b2World* world, const b2Vec2& position, float rotation,
                                          const b2Vec2* vertices, int count, float density, float friction,
                                          float restitution) {
    return createSafePolygonBody(world, position, rotation, vertices, count, density, friction, restitution,
                                 PolygonBodyFilter::sensor);
}

// Two fixtures collide when each one's mask contains the other's category, so 1 meets fixtures
// that use bit 1 and 0 meets none. A non-zero shared group index, kept here, overrides this.
void PolygonSprite::setCollisionBits(uint16_t bits) {
    if (!body || !body->GetFixtureList()) {
        return;
    }
    b2Fixture* fixture = body->GetFixtureList();
    b2Filter filter = fixture->GetFilterData();
    filter.categoryBits = bits;
    filter.maskBits = bits;
    fixture->SetFilterData(filter);
}

void PolygonSprite::activateCollisions() { setCollisionBits(1); }

void PolygonSprite::deactivateCollisions() { setCollisionBits(0); }

void PolygonSprite::setPosition(const engine::Vec2& position) {
    PRFilledPolygon::setPosition(position);
    if (body) {
        // The body jumps to the place with its angle kept. Box2D forbids this during a world step,
        // so do not call it from a contact callback.
        body->SetTransform(b2Vec2(position.x / kPointsPerMetre, position.y / kPointsPerMetre), body->GetAngle());
    }
}
