// The renderer draws a scene each frame; nodes add their drawing to it during the visit.
#pragma once

#include <cstdint>

#include "engine/base/AffineTransform.h"
#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine {

class Scene;
class Texture2D;

// One vertex of textured, coloured geometry; texture coordinates from the texture's top-left.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

// Indexed triangles in a node's own space.
struct Triangles {
    const Vertex* vertices = nullptr;
    uint32_t vertexCount = 0;
    const uint16_t* indices = nullptr;
    uint32_t indexCount = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Visits the scene in draw order and draws it into the current target.
    virtual void drawScene(Scene* scene) = 0;
    // Queues triangles; their vertices are mapped by transform (node to world). A null texture
    // draws vertex colours only. Consecutive draws with one texture and blend are batched.
    virtual void drawTriangles(Texture2D* texture, const BlendFunc& blend, const Triangles& triangles,
                               const AffineTransform& transform) = 0;
};

}  // namespace engine
