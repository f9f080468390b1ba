#include "mediators/SpineNode.h"

SpineNode* SpineNode::createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    return engine::createAutoreleased<SpineNode>(skeletonFile, atlasFile, scale);
}

bool SpineNode::init(const std::string& skeletonFile, const std::string&, float) {
    _skeletonFile = skeletonFile;
    return engine::Node::init();
}

void SpineNode::setAnimation(int, const std::string& name, bool loop) {
    _current = name;
    _currentLoops = loop;
    _queued.clear();
}

void SpineNode::addAnimation(int track, const std::string& name, bool loop, float) {
    if (_current.empty()) {
        setAnimation(track, name, loop);
        return;
    }
    _queued = name;
    _queuedLoops = loop;
}

bool SpineNode::replacementParts(const std::string&, const std::string&) { return false; }

engine::Rect SpineNode::getSkeletonBounds() const { return engine::Rect(engine::Vec2::ZERO, getContentSize()); }

bool SpineNode::getSlotArea(const std::string&, engine::Rect&) const { return false; }
