// The slicing game's forest: three fireflies wander over its background.
#pragma once

namespace engine {
class Node;
}

// Adds the fireflies along the background root's paths "guiji1" to "guiji3".
void addSlicingFireflies(engine::Node* backgroundRoot);
