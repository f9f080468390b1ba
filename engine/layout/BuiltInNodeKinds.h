// Factories of the node kinds every layout may use: node, sprite, layer, colour layer, loading bar, particle system.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/layout/DesignSize.h"
#include "engine/layout/NodeKindRegistry.h"

namespace engine {

// Layers and layout roots take the design size unless a size is given.

std::unordered_map<std::string, NodeKindRegistry::Factory> builtInNodeKinds();

}  // namespace engine
