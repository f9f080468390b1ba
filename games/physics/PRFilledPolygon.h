// A node that draws a simple polygon filled with a repeating texture, as one call of triangles.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/BlendFunc.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "games/physics/PRRatcliffTriangulator.h"
#include "games/physics/Vector2d.h"

// Points are in the node's own space, in texture pixels. Change the shape or picture through
// setPoints and setTexture, which keep the derived arrays in step.
class PRFilledPolygon : public engine::Node {
public:
    static PRFilledPolygon* filledPolygonWithPointsAndTexture(const std::vector<Vector2d>& points,
                                                              engine::Texture2D* texture);
    // The node returned is autoreleased. It deletes the triangulator itself, so pass one made with
    // new that nothing else owns.
    static PRFilledPolygon* filledPolygonWithPointsAndTextureUsingTriangulator(const std::vector<Vector2d>& points,
                                                                               engine::Texture2D* texture,
                                                                               PRRatcliffTriangulator* triangulator);

    bool initWithPointsAndTexture(const std::vector<Vector2d>& points, engine::Texture2D* texture);
    // Takes ownership of the triangulator.
    bool initWithPointsandTextureusingTriangulator(const std::vector<Vector2d>& points, engine::Texture2D* texture,
                                                   PRRatcliffTriangulator* triangulator);

    // Replaces the whole outline; nothing of the earlier points is kept.
    void setPoints(const std::vector<Vector2d>& points);
    // Also picks the blend function again, so call setBlendFunc after this, not before.
    void setTexture(engine::Texture2D* texture);
    engine::Texture2D* getTexture() const { return texture.get(); }
    void updateBlendFunc();
    void setBlendFunc(const engine::BlendFunc& f) { blendFunc = f; }
    const engine::BlendFunc& getBlendFunc() const { return blendFunc; }
    // Both setters call this; it reads the stored triangles and the texture's pixel size.
    void calculateTextureCoordinates();

    int getAreaTrianglePointCount() const { return areaTrianglePointCount; }
    const std::vector<engine::Vec2>& getAreaTrianglePoints() const { return areaTrianglePoints; }
    const std::vector<engine::Vec2>& getTextureCoordinates() const { return textureCoordinates; }

    // Leaves the node drawing nothing until it is given both a texture and points again.
    void cleanup() override;
    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint8_t opacity) override;
    // Called back by the renderer through the command that draw queues.
    void onDraw(engine::CustomDrawContext& context);

    const char* getKindName() const override { return "PRFilledPolygon"; }

protected:
    // The number of vertices to draw, three per triangle.
    int areaTrianglePointCount = 0;
    engine::BlendFunc blendFunc = engine::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    std::vector<engine::Vec2> areaTrianglePoints;
    // Matches areaTrianglePoints index for index, as both are passed to one draw call.
    std::vector<engine::Vec2> textureCoordinates;
    engine::RefPtr<engine::Texture2D> texture;
    // Null before initialisation and after cleanup.
    std::unique_ptr<PRRatcliffTriangulator> triangulator;
};
