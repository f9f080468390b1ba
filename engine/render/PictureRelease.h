// Letting go of the pictures nothing shows any more: at a change of house, once the old house is
// gone, so its pages leave memory (the shell's stay).
#pragma once

namespace engine {

// Drops the sprite frames only the frame cache holds, then the textures only the texture cache holds.
void releaseUnusedPictures();

}  // namespace engine
