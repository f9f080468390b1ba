// The answers of the scenario language's print commands, in their exact formats.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace host {

// "> node PATH visible=1 x=.. y=.. w=.. h=.. opacity=.. rotation=.. sx=.. sy=.. image=.. actions=N",
// or "> node PATH none" when node is null.
std::string printNode(const std::string& path, engine::Node* node);
// "> " then one line per node of the subtree, two spaces of indent per level.
std::vector<std::string> printTree(const std::string& path, engine::Node* node);
std::string printHouse(int house);
// value empty means the key is not held: "> setting KEY none".
std::string printSetting(const std::string& key, const std::string* value);

// World position of the node's anchor point.
struct WorldPoint {
    float x;
    float y;
};
WorldPoint anchorInWorld(const engine::Node* node);

}  // namespace host
