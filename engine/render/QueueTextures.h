// The textures a recorded command list draws with, for the frame figures.
#pragma once

#include <vector>

#include "engine/render/RenderQueue.h"

namespace engine {

// Each texture of the list's batches once, in the order first used; untextured batches name none.
std::vector<Texture2D*> texturesOf(const RenderQueue& queue);

}  // namespace engine
