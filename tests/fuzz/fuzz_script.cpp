// Feeds arbitrary bytes to the scenario parser as a script, and resolves every node path it
// accepted on a small tree.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "host/Script.h"

namespace {

// Built on the first call and shared by all later ones, so paths from different inputs resolve
// against the same nodes.
engine::Node* smallTree() {
    static engine::Node* root = [] {
        engine::Node* node = engine::Node::create();
        // The extra reference keeps the root alive when the pool is cleared at the end of the
        // setup.
        node->retain();
        engine::Node* child = engine::Node::create();
        child->setName("page");
        child->setTag(1112);
        node->addChild(child);
        child->addChild(engine::Node::create());
        engine::AutoreleasePool::getInstance().clear();
        return node;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Commands are used even if the script also has errors; both counts go into the sum.
    host::Script script = host::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    size_t found = 0;
    for (const host::ScriptCommand& command : script.commands) {
        for (const host::ScriptPoint& point : command.points) {
            // A point may have no path, so that is tested first. The same tree serves as both
            // arguments of resolve.
            if (point.path && point.path->resolve(smallTree(), smallTree())) {
                ++found;
            }
        }
    }
    volatile size_t sink = found + script.errors.size();
    (void)sink;
    return 0;
}
