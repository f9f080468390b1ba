// A textured polygon tied to a Box2D body: it shows exactly the body's outline and holds its slicing state.
#pragma once

#include <box2d/box2d.h>

#include <string>

#include "games/physics/PRFilledPolygon.h"
#include "games/physics/SliceKind.h"

class PolygonSprite : public PRFilledPolygon {
public:
    // Points per metre wherever the slicing world meets the scene.
    static constexpr float kPointsPerMetre = 32.0f;

    static PolygonSprite* spriteWithFile(const std::string& file, b2Body* body, float scale);
    static PolygonSprite* spriteWithTexture(engine::Texture2D* texture, b2Body* body, float scale);
    bool initWithFile(const std::string& file, b2Body* body, float scale);
    bool initWithTexture(engine::Texture2D* texture, b2Body* body, float scale);

    // A dynamic sensor body that collides with nothing until activated; null when the outline is
    // not a usable convex polygon.
    static b2Body* createBodyForWorld(b2World* world, const b2Vec2& position, float rotation, const b2Vec2* vertices,
                                      int count, float density, float friction, float restitution);

    void activateCollisions();
    void deactivateCollisions();
    // Moves the body too, keeping its angle.
    void setPosition(const engine::Vec2& position) override;
    using engine::Node::setPosition;

    const char* getKindName() const override { return "PolygonSprite"; }

    b2Body* body = nullptr;
    b2Vec2 centroid{0, 0};
    bool sliceEntered = false;
    bool sliceExited = false;
    b2Vec2 entryPoint{0, 0};
    b2Vec2 exitPoint{0, 0};
    double sliceEntryTime = 0;
    SliceKind type = SliceKind::piece;

private:
    void setCollisionBits(uint16_t bits);
};
