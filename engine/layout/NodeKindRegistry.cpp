/*
 * Keeps one process-wide table from kind name to factory, shared by registration and lookup.
 */
#include "engine/layout/NodeKindRegistry.h"

#include "engine/layout/BuiltInNodeKinds.h"

namespace engine {

std::unordered_map<std::string, NodeKindRegistry::Factory>& NodeKindRegistry::factories() {
    // Built on first use, so a registration made during static initialisation already finds the
    // built-in kinds.
    static std::unordered_map<std::string, Factory> table = builtInNodeKinds();
    return table;
}

void NodeKindRegistry::add(const std::string& kind, Factory factory) { factories()[kind] = std::move(factory); }

void NodeKindRegistry::remove(const std::string& kind) { factories().erase(kind); }

bool NodeKindRegistry::has(const std::string& kind) { return find(kind) != nullptr; }

const NodeKindRegistry::Factory* NodeKindRegistry::find(const std::string& kind) {
    // The pointer dies when its kind is removed.
    auto it = factories().find(kind);
    return it == factories().end() ? nullptr : &it->second;
}

}  // namespace engine
