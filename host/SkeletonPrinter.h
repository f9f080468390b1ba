// The answers of `print anim` and `print slots`: what a skeleton plays, wears and shows.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace host {

// "> anim PATH skin=NAME", then per track "> track N NAME time=T loop=0|1 done=0|1" and its
// queue, "> queued N NAME loop=0|1"; "> anim PATH none" for a node that is not a skeleton.
std::vector<std::string> printAnim(const std::string& path, engine::Node* node);
// "> slot NAME attachment=NAME|none alpha=A" per slot in draw order; "> slots PATH none" for a
// node that is not a skeleton or has no slots.
std::vector<std::string> printSlots(const std::string& path, engine::Node* node);

}  // namespace host
