// The root of a running node tree; sized to the window.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* getKindName() const override { return "Scene"; }
};

}  // namespace engine
