/*
 * Gathers the distinct textures of a queue's batches, searching the result so far to keep
 * first-use order.
 */
#include "engine/render/QueueTextures.h"

#include <algorithm>

namespace engine {

std::vector<Texture2D*> texturesOf(const RenderQueue& queue) {
    std::vector<Texture2D*> textures;
    for (const RenderCommand& command : queue.commands()) {
        // For a picture packed on a page, the key holds the page.
        Texture2D* texture = command.key.texture;
        if (command.kind == RenderCommand::Kind::BATCH && texture &&
            std::find(textures.begin(), textures.end(), texture) == textures.end()) {
            textures.push_back(texture);
        }
    }
    return textures;
}

}  // namespace engine
