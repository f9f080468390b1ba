// Every skeleton figure of the game, with single-slot part swaps between skins.
#pragma once

#include <string>

#include "engine/scene/Node.h"

// Stands on a plain node until the engine's skeleton runtime lands.
class SpineNode : public engine::Node {
public:
    static SpineNode* createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    bool isFlippedX() const { return _flippedX; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedY() const { return _flippedY; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }

    // Shows in one slot the attachment the skin has for it; false for an unknown skin or slot.
    bool replacementParts(const std::string& skin, const std::string& slot);

    const char* getKindName() const override { return "SpineNode"; }

private:
    bool _flippedX = false;
    bool _flippedY = false;
};
