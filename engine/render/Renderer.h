// The renderer draws a scene each frame; nodes add their drawing to it during the visit.
#pragma once

namespace engine {

class Scene;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Visits the scene in draw order and draws it into the current target.
    virtual void drawScene(Scene* scene) = 0;
};

}  // namespace engine
