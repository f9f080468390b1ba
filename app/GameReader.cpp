#include "app/GameReader.h"

#include "engine/scene/Node.h"

engine::Node* GameReader::getNodeFile(const std::string&) {
    // Until the engine's layout reader lands, every layout is the empty design-sized root.
    engine::Node* root = engine::Node::create();
    root->setContentSize(engine::Size(1024, 768));
    return root;
}
