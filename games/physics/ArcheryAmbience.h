// The archery house's witch castle: five glows wander and fade over its background.
#pragma once

namespace engine {
class Node;
}

// Adds the glows along the background root's paths "guiji1" to "guiji5".
void addArcheryGlows(engine::Node* backgroundRoot);
