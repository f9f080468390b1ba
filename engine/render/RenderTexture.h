// A picture the game draws node trees into, off screen: begin, draw nodes, end. It reads back
// into an image, saves as PNG and shows itself as a node (content size = picture size, anchor
// in the middle).
#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

class Image;
class PngFileWrite;
class RenderTarget;
class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    // RGBA8 with depth 24 and stencil 8, width x height pixels. Null for an empty size or a side
    // over RenderTarget::MAX_SIDE.
    static RenderTexture* create(int width, int height);
    RenderTexture();
    ~RenderTexture() override;
    using Node::init;
    bool init(int width, int height);
    const char* getKindName() const override { return "RenderTexture"; }

    // Starts drawing into the picture with the director's renderer (or, where the director has
    // none, the shared off-screen one); keeps what it holds.
    void begin();
    // The same, after clearing the picture to the colour (straight alpha, 0..1).
    void beginWithClear(float r, float g, float b, float a);
    // Draws what was drawn since begin into the picture.
    void end();
    // Clears the picture at once.
    void clear(float r, float g, float b, float a);
    // Between begin and end: draws the node and its children where they stand on screen.
    void drawNode(Node* node);

    // The picture read back, straight alpha, rows from the top; autoreleased, never null. Where
    // nothing can be drawn (drawing off, or no GL at all) it holds the last clear colour.
    Image* newImage() const;
    // The same into an image of the caller's.
    void readInto(Image* image) const;
    // Writes the picture as PNG to path and traces "file PATH". False when it cannot be written.
    bool saveToFile(const std::string& path, std::string* error = nullptr) const;
    // The same with the encoding and writing in the background: reads the picture back now, traces
    // "file PATH" once the write has started, and the file is whole once the write's finish()
    // returned true. Null (and no trace) when path's folder cannot take the file.
    std::unique_ptr<PngFileWrite> saveToFileInBackground(const std::string& path, std::string* error = nullptr) const;

    int getPixelsWide() const;
    int getPixelsHigh() const;
    // The picture as a texture (rows from the bottom); sprites showing it draw it upright.
    Texture2D* getTexture() const;
    // The sprite this node draws its picture with.
    Sprite* getSprite() const { return _sprite; }
    RenderTarget* getTarget() const { return _target.get(); }

    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;

private:
    void start(const Color4F* clear);

    std::unique_ptr<RenderTarget> _target;
    Sprite* _sprite = nullptr;
    // Renderer between begin and end; null when drawing is off.
    Renderer* _drawing = nullptr;
    bool _begun = false;
    // What the picture holds where nothing could be drawn.
    Color4F _clearColor{0, 0, 0, 0};
};

}  // namespace engine
