// A sprite-like node that shows a percentage (0-100) of its picture, from the left or the right.
#pragma once

#include <array>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class LoadingBar : public Sprite {
public:
    enum class Direction { LEFT, RIGHT };

    // A missing picture shows the checker, like any sprite.
    static LoadingBar* create(const std::string& fileName, float percent = 100);
    using Sprite::init;
    bool init(const std::string& fileName, float percent);
    const char* getKindName() const override { return "LoadingBar"; }

    float getPercent() const { return _percent; }
    // Clamped to 0-100.
    void setPercent(float percent);
    Direction getDirection() const { return _direction; }
    // LEFT shows the part starting at the left edge (the default).
    void setDirection(Direction direction) { _direction = direction; }
    void loadTexture(const std::string& fileName) { setTexture(fileName); }

    // The shown part in node space.
    Rect getShownRect() const;
    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;

private:
    void buildQuad(uint8_t displayedOpacity);

    float _percent = 100;
    Direction _direction = Direction::LEFT;
    std::array<Vertex, 4> _vertices{};
};

}  // namespace engine
