// Loads editor layouts scaled to the window by a rule and anchored by an alignment.
#pragma once

#include <string>

#include "app/LayoutAlign.h"
#include "app/ScaleRule.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class GameReaderManager {
public:
    static engine::Node* getNodeReaderFile(const std::string& file, LayoutAlign alignment, ScaleRule scaleRule);
    // The same with the alignment's name and the rule's number as layouts and scripts write them.
    static engine::Node* getNodeReaderFile(const std::string& file, const std::string& alignment, int scaleRule);
    static engine::Node* getNodeFromParent(engine::Node* parent, const std::string& name);
    static engine::Sprite* getSpriteFromParent(engine::Node* parent, const std::string& name);

    // The two steps of getNodeReaderFile, on a node already loaded.
    static void applyScaleRule(engine::Node* node, ScaleRule scaleRule);
    static void applyAlignment(engine::Node* node, LayoutAlign alignment);
};
