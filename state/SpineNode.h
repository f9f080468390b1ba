// Every skeleton figure of the game, with single-slot part swaps between skins.
#pragma once

#include <string>

#include "engine/skeleton/SkeletonNode.h"

class SpineNode : public engine::SkeletonNode {
public:
    static SpineNode* createWithData(engine::SkeletonData* data);
    static SpineNode* createWithFile(const std::string& skeletonFile, engine::Atlas* atlas, float scale);
    static SpineNode* createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    // Shows in one slot the attachment the skin has for it (under the slot's setup attachment
    // name). False for an empty or unknown skin or an unknown slot; true otherwise, also when the
    // skin has no such attachment.
    bool replacementParts(const std::string& skin, const std::string& slot);

    const char* getKindName() const override { return "SpineNode"; }
};
