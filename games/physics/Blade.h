// The glowing trail under a swiping finger: a textured strip, widest at the newest point, tapering to the oldest.
#pragma once

#include <deque>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

class Blade : public engine::Node {
public:
    // Touch points are filled in at most this far apart.
    static constexpr float kPointSpacing = 10.0f;

    static Blade* createWithMaximumPoint(int limit);
    bool initWithMaximumPoint(int limit);
    ~Blade() override;

    void pushEx(const engine::Vec2& touched);
    void popEx(int n);
    void clear();
    const std::deque<engine::Vec2>& getPath() const { return path; }

    virtual bool getAutoDim() const { return autoDim; }
    virtual void setAutoDim(bool value) { autoDim = value; }
    virtual engine::Texture2D* getTexture() const { return texture.get(); }
    virtual void setTexture(engine::Texture2D* value);
    virtual int getPointLimit() const { return pointLimit; }

    // Strip vertices held, 2 (n - 1) for n points; 0 when the trail is too short to draw.
    int getStripVertexCount() const;
    const std::vector<engine::Vec2>& getVertices() const { return vertices; }
    const std::vector<engine::Vec2>& getCoordinates() const { return coordinates; }

    void onEnter() override;
    // The fade: one tail point a frame while fading (or dimming), whether or not anything draws.
    void update(float dt) override;
    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint8_t opacity) override;
    virtual void onDraw(engine::CustomDrawContext& context);

    const char* getKindName() const override { return "Blade"; }

    bool willPop = false;

private:
    void populateVertices();
    void trimToLimit();

    bool autoDim = false;
    engine::RefPtr<engine::Texture2D> texture;
    int pointLimit = 0;
    std::deque<engine::Vec2> path;
    std::vector<engine::Vec2> vertices;
    std::vector<engine::Vec2> coordinates;
    bool drawnSinceLastPush = false;
    float width = 5.0f;
};
