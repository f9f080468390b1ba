// The renderer draws a scene each frame; nodes add their drawing to it during the visit.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/AffineTransform.h"
#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/render/GridMesh.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Image;
class Node;
class RenderTarget;
class Scene;
class Texture2D;

// One vertex of textured, coloured geometry. Texture coordinates are normalised (0..1) from the
// texture's top-left. The colour multiplies the texture; with a premultiplied blend
// (ONE, ONE_MINUS_SRC_ALPHA) it must be premultiplied too.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

// Indexed triangles in a node's own space. Without indices the vertices are a triangle list.
struct Triangles {
    const Vertex* vertices = nullptr;
    uint32_t vertexCount = 0;
    const uint16_t* indices = nullptr;
    uint32_t indexCount = 0;
};

// The colour a node's vertices carry: premultiplied by opacity when the blend expects premultiplied
// colour (source factor ONE), plain otherwise.
inline Color4B vertexColor(const Color3B& rgb, uint8_t opacity, const BlendFunc& blend) {
    if (blend.src != BlendFunc::ONE) {
        return Color4B(rgb, opacity);
    }
    return Color4B(static_cast<uint8_t>(rgb.r * opacity / 255), static_cast<uint8_t>(rgb.g * opacity / 255),
                   static_cast<uint8_t>(rgb.b * opacity / 255), opacity);
}

// What a custom command draws with: the position-and-texture shader, in the command's node space.
class CustomDrawContext {
public:
    enum class Primitive { TRIANGLES, TRIANGLE_STRIP };

    virtual ~CustomDrawContext() = default;
    // The node-to-world transform the command was queued with.
    virtual const AffineTransform& getTransform() const = 0;
    // Draws count vertices; texture coordinates as for Vertex. Wrap and filter come from the texture.
    virtual void drawTextured(Texture2D* texture, const BlendFunc& blend, Primitive primitive, const Vec2* positions,
                              const Vec2* texCoords, uint32_t count) = 0;
};

using CustomCommand = std::function<void(CustomDrawContext& context)>;

// The transform a tree drawn on its own starts from, so that it lands where it stands on screen.
AffineTransform parentToWorld(const Node* node);

class Renderer {
public:
    virtual ~Renderer() = default;
    // Visits the scene in draw order and draws it into the current target.
    virtual void drawScene(Scene* scene) = 0;
    // Draws a node tree over the frame just drawn, without clearing (host overlays).
    virtual void drawOverlay(Node* root);
    // Queues triangles; their vertices are mapped by transform (node to world). A null texture
    // draws vertex colours only. Consecutive draws with one texture and blend are batched.
    // Indices that point past the vertices drop their triangle.
    virtual void drawTriangles(Texture2D* texture, const BlendFunc& blend, const Triangles& triangles,
                               const AffineTransform& transform) = 0;
    // Queues a callback that runs in draw order, after the batch before it is drawn. The default runs
    // it at once with a context that draws nothing, so stateful custom nodes behave the same when
    // drawing is off.
    virtual void addCustomCommand(const CustomCommand& command, const AffineTransform& transform);

    // Stencil clipping, nestable. What is queued between beginClip and beginClipContent only marks the
    // stencil (fragments with alpha at or below alphaThreshold do not, unless the threshold is 1 or
    // more); what follows until endClip shows only inside the marks (outside them when inverted).
    // beginClip returns false when the renderer cannot clip: the stencil is then not drawn and the
    // content shows unclipped.
    virtual bool beginClip(float alphaThreshold, bool inverted);
    virtual void beginClipContent();
    virtual void endClip();

    // Grid effects: what is queued between beginGrid and endGrid is drawn into an off-screen picture
    // of the current target's size, then that picture is drawn through the mesh.
    virtual void beginGrid();
    virtual void endGrid(const GridMesh& mesh, const AffineTransform& transform);

    // Render targets. beginTarget starts drawing into the target (clearing it to clear when given);
    // what is queued until endTarget is drawn into it at endTarget, at once. Returns false when the
    // renderer draws nothing (no GL context); endTarget must still be called.
    virtual bool beginTarget(RenderTarget* target, const Color4F* clear);
    virtual void endTarget();
    // Reads the target's pixels into image (resized to the target, rows from the top, premultiplied).
    virtual bool readPixels(RenderTarget* target, Image* image);

    // Figures of the last frame drawn by drawScene.
    virtual const RenderStats& getFrameStats() const;
    // Figures of the last drawing of any kind: a frame, an overlay or a render target.
    virtual const RenderStats& getLastStats() const;
};

}  // namespace engine
