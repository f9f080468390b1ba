/*
 * Draws a node tree into an off-screen target, reads the pixels back and writes them as a PNG. The
 * overlay is visited after the root, so it lies on top in the picture. The error pointer must not
 * be null, as the failure paths write through it unchecked.
 */
#include "engine/base/AffineTransform.h"
#include "engine/render/Image.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "host/FrameCapture.h"

namespace host {

namespace {

// A frame on screen is opaque whatever alpha the blending left in the target.
void makeOpaque(engine::Image& image) {
    std::vector<uint8_t>& pixels = image.data();
    // Alpha is the last of each pixel's four bytes, so the loop touches indices 3, 7, 11 and so
    // on.
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
}

}  // namespace

bool writeFramePicture(engine::Renderer& renderer, engine::Node* root, engine::Node* overlay,
                       const engine::Size& size, const std::string& path, std::string* error) {
    engine::RenderTarget target;
    if (!target.init(static_cast<int>(size.width), static_cast<int>(size.height))) {
        *error = "the window has no size";
        return false;
    }
    const engine::Color4F black(0, 0, 0, 1);
    bool drawing = renderer.beginTarget(&target, &black);
    if (drawing) {
        root->visit(&renderer, engine::AffineTransform::IDENTITY, 255);
        if (overlay) {
            overlay->visit(&renderer, engine::AffineTransform::IDENTITY, 255);
        }
    }
    // Called even when beginTarget() failed; the test below then skips reading the pixels and
    // reports the failure.
    renderer.endTarget();
    engine::Image image;
    if (!drawing || !renderer.readPixels(&target, &image)) {
        *error = "the renderer could not draw off screen";
        return false;
    }
    makeOpaque(image);
    return engine::writePngFile(image, path, error);
}

}  // namespace host
