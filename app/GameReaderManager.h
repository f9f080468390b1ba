// Loads editor layouts scaled to the window by a rule and anchored by a named alignment.
#pragma once

#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class GameReaderManager {
public:
    // Scale rules: 0 small scale, 1 big scale, 2 width scale, 3 height scale, 4 width and height; else none.
    // Alignments: "center", "bottom", "bottom_left", "bottom_right", "right_center", "left_center".
    static engine::Node* getNodeReaderFile(const std::string& file, const std::string& alignment, int scaleRule);
    static engine::Node* getNodeFromParent(engine::Node* parent, const std::string& name);
    static engine::Sprite* getSpriteFromParent(engine::Node* parent, const std::string& name);

    // The two steps of getNodeReaderFile, on a node already loaded.
    static void applyScaleRule(engine::Node* node, int scaleRule);
    static void applyAlignment(engine::Node* node, const std::string& alignment);
};
