// Every skeleton figure of the game, with single-slot part swaps between skins.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Rect.h"
#include "engine/skeleton/SkeletonNode.h"

class SpineNode : public engine::SkeletonNode {
public:
    using CompleteListener = std::function<void(int track, const std::string& animation)>;

    static SpineNode* createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    using engine::SkeletonNode::init;
    bool init(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    // Track 0 completion, by track and animation name.
    void setCompleteListener(CompleteListener listener);
    // The animation on a track, or an empty name.
    std::string getCurrentAnimation(int track = 0) const;
    // The animation queued after the current one on a track, or an empty name.
    std::string getQueuedAnimation(int track = 0) const;
    // Seconds one play of an animation lasts; 0 when the figure has no such animation.
    float getAnimationDuration(const std::string& name) const;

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
};
