// Reads the picture a sprite shows (its current frame, untrimmed, uncoloured) into an image.
#pragma once

namespace engine {

class Image;
class Sprite;

// An image of the sprite's content size, straight alpha, rows from the top; autoreleased. Pictures
// in memory are copied; drawn pictures (render textures) are drawn into a render texture and read
// back. Null for a sprite without a picture.
Image* createImageFromSprite(Sprite* sprite);

}  // namespace engine
