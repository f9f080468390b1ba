// Hooks run when the engine is reset, so caches and singletons can start fresh in one process.
#pragma once

#include <functional>
#include <string>

namespace engine {

class ResetRegistry {
public:
    // Registers a hook under a name; registering the same name again replaces it.
    static void add(const std::string& name, std::function<void()> hook);
    // Runs every hook, in the order they were first registered.
    static void runAll();
};

}  // namespace engine
