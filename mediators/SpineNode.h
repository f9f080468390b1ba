// Every skeleton figure of the game, with single-slot part swaps between skins.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

// Until the engine's skeleton runtime is in this build, the figure is a node that keeps its
// track-0 animation state; part swaps answer as a skeleton without skins would.
class SpineNode : public engine::Node {
public:
    using CompleteListener = std::function<void(int track, const std::string& animation)>;

    static SpineNode* createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    bool init(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    using engine::Node::init;

    bool isFlippedX() const { return _flippedX; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedY() const { return _flippedY; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }

    // Track 0 animation control, as the runtime offers it.
    void setAnimation(int track, const std::string& name, bool loop);
    void addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void setCompleteListener(CompleteListener listener) { _completeListener = std::move(listener); }
    const std::string& getCurrentAnimation() const { return _current; }
    bool isCurrentLooping() const { return _currentLoops; }
    const std::string& getQueuedAnimation() const { return _queued; }

    // Shows in one slot the attachment the skin has for it; false for an unknown skin or slot.
    bool replacementParts(const std::string& skin, const std::string& slot);
    // The box of the attachments in the node's own space.
    engine::Rect getSkeletonBounds() const;
    // The world rectangle a slot's region or mesh attachment covers; false for a bounding box,
    // no attachment or an unknown slot.
    bool getSlotArea(const std::string& slot, engine::Rect& area) const;

    const std::string& getSkeletonFile() const { return _skeletonFile; }
    const char* getKindName() const override { return "SpineNode"; }

private:
    std::string _skeletonFile;
    std::string _current;
    std::string _queued;
    bool _currentLoops = false;
    bool _queuedLoops = false;
    bool _flippedX = false;
    bool _flippedY = false;
    CompleteListener _completeListener;
};
