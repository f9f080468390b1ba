// Draws a node tree off screen at the window size and writes the picture as PNG: the scenario
// runner's snapshot and the desktop host's screenshot. A tool's picture, so it is not traced.
#pragma once

#include <string>

namespace engine {

class Image;
class Node;
class Renderer;

// Draws root (normally the running scene) over opaque black into a window-sized target and reads it
// back into image (rows from the top, straight alpha). False when the renderer cannot draw off screen.
bool drawSnapshot(Renderer& renderer, Node* root, Image* image, std::string* error = nullptr);
// drawSnapshot, then writes the image to path.
bool writeSnapshot(Renderer& renderer, Node* root, const std::string& path, std::string* error = nullptr);

}  // namespace engine
