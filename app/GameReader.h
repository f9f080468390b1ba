// The engine's layout reader for ".csb" files, without scaling or alignment.
#pragma once

#include <string>

namespace engine {
class Node;
}

class GameReader {
public:
    // The node tree of the file; a missing or broken file gives an empty node of the design size.
    static engine::Node* getNodeFile(const std::string& file);
};
