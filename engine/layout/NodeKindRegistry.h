// The node kinds a layout file may name, each with the factory that makes its node.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class LayoutFields;
class Node;

class NodeKindRegistry {
public:
    // Makes an autoreleased node of the kind from its fields; may throw LayoutError for a bad field.
    // The reader applies the common fields (name, tag, position, ...) afterwards.
    using Factory = std::function<Node*(const LayoutFields& fields)>;

    // Adds or replaces a kind. The built-in kinds are node, sprite, layer, colourLayer, loadingBar
    // and particle.
    static void add(const std::string& kind, Factory factory);
    static void remove(const std::string& kind);
    static bool has(const std::string& kind);
    // The factory for a kind, or null when nobody registered it.
    static const Factory* find(const std::string& kind);

private:
    static std::unordered_map<std::string, Factory>& factories();
};

}  // namespace engine
