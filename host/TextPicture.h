// Text drawn with the pixel font into a texture, for the host's own panels.
#pragma once

#include <string>

namespace engine {
class Sprite;
}

namespace host {

// A sprite showing the text in white (tint it with setColor), each font pixel `scale` pixels
// wide; anchored at its centre. Null for an empty text.
engine::Sprite* createTextSprite(const std::string& text, int scale);

}  // namespace host
