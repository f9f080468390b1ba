// The engine's layout reader for ".csb" files, without scaling or alignment.
#pragma once

#include <string>

namespace engine {
class Node;
}

class GameReader {
public:
    // The node tree of the file; a missing or broken file gives an empty 1024 x 768 node.
    static engine::Node* getNodeFile(const std::string& file);
};
