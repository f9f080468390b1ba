/*
 * Keeps named hooks in a list, where replacing a hook keeps its original place in the order.
 */
#include "engine/base/ResetRegistry.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
std::vector<std::pair<std::string, std::function<void()>>>& hooks() {
    static std::vector<std::pair<std::string, std::function<void()>>> list;
    return list;
}
}  // namespace

void ResetRegistry::add(const std::string& name, std::function<void()> hook) {
    for (auto& entry : hooks()) {
        if (entry.first == name) {
            entry.second = std::move(hook);
            return;
        }
    }
    hooks().emplace_back(name, std::move(hook));
}

void ResetRegistry::runAll() {
    // Works on a copy, so a hook that registers others cannot invalidate the loop; those wait for
    // the next run.
    auto copy = hooks();
    for (auto& entry : copy) {
        entry.second();
    }
}

}  // namespace engine
