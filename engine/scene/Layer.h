// A window-sized node; its anchor is ignored for positioning.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* getKindName() const override { return "Layer"; }
};

}  // namespace engine
