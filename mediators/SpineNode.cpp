#include "mediators/SpineNode.h"

SpineNode* SpineNode::createWithFile(const std::string&, const std::string&, float) {
    return engine::createAutoreleased<SpineNode>();
}

bool SpineNode::replacementParts(const std::string& skin, const std::string&) { return !skin.empty() && false; }
