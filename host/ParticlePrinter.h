// The answer of `print particles`: which particle effects live under a node and how busy they are.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace host {

// "> particles PATH file=NAME live=N active=0|1 x=X y=Y" for a particle system, or one such line
// per particle system below any other node, in tree order; "> particles PATH none" when there is
// no node or no particle system below it.
std::vector<std::string> printParticles(const std::string& path, engine::Node* node);

}  // namespace host
