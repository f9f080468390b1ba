// Draws the current frame off screen and writes it as a PNG file.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Size.h"

namespace engine {
class Node;
class Renderer;
}  // namespace engine

namespace host {

// Draws root (and overlay above it, when given) into an off-screen picture of the given size with
// this renderer, and writes it as an opaque PNG. False with the reason in error on failure.
bool writeFramePicture(engine::Renderer& renderer, engine::Node* root, engine::Node* overlay,
                       const engine::Size& size, const std::string& path, std::string* error);

class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    // Returns false and says why in error when the picture could not be made or written.
    virtual bool capture(const std::string& path, std::string* error) = 0;
};

// Draws the running scene with an off-screen GL context made on first use (EGL surfaceless).
std::unique_ptr<FrameCapture> makeOffscreenCapture();

}  // namespace host
