// Factories of the node kinds every layout may use: node, sprite, layer, colour layer, loading bar, particle system.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/layout/NodeKindRegistry.h"

namespace engine {

// The editor's design size: layers and layout roots take it unless a size is given.
constexpr float kLayoutDesignWidth = 1024;
constexpr float kLayoutDesignHeight = 768;

std::unordered_map<std::string, NodeKindRegistry::Factory> builtInNodeKinds();

}  // namespace engine
