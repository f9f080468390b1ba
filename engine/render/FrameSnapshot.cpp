/*
 * Draws a node tree into an off-screen target of the window's size and reads it back as an image,
 * which can then go to a PNG file. Failures return false, with a reason if the caller passed a
 * string for it.
 */
#include "engine/render/FrameSnapshot.h"

#include "engine/platform/Director.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

bool fail(std::string* error, const char* message) {
    if (error)
        *error = message;
    return false;
}

}  // namespace

bool drawSnapshot(Renderer& renderer, Node* root, Image* image, std::string* error) {
    if (!root || !image) {
        return fail(error, "nothing to draw");
    }
    const Size& win = Director::getInstance()->getWinSize();
    RenderTarget target;
    if (!target.init(static_cast<int>(win.width), static_cast<int>(win.height))) {
        return fail(error, "window size out of range");
    }
    target.setSharesDepthStencil(true);
    const Color4F black(0, 0, 0, 1);
    bool drawing = renderer.beginTarget(&target, &black);
    if (drawing) {
        // Starting from the parent's transform keeps the node where it stands in the scene.
        root->visit(&renderer, parentToWorld(root), 255);
    }
    renderer.endTarget();
    if (!drawing || !renderer.readPixels(&target, image)) {
        return fail(error, "the renderer draws nothing off screen");
    }
    // The colours are divided by alpha again, and the flag below must change with them to match
    // the data.
    PngCodec::unpremultiply(image->data());
    image->setPremultipliedAlpha(false);
    return true;
}

bool writeSnapshot(Renderer& renderer, Node* root, const std::string& path, std::string* error) {
    Image image;
    // Nothing is written when the drawing fails.
    return drawSnapshot(renderer, root, &image, error) && writePngFile(image, path, error);
}

}  // namespace engine
