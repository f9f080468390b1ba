// A node showing a picture, or a rectangle of one.
#pragma once

#include <string>

#include "engine/base/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;
struct Vertex;

class Sprite : public Node {
public:
    static Sprite* create();
    // By picture file name; a missing picture shows the checker stand-in.
    static Sprite* create(const std::string& fileName);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    Sprite();
    ~Sprite() override;
    bool init() override;
    bool init(const std::string& fileName);
    bool init(Texture2D* texture);
    bool init(Texture2D* texture, const Rect& rect);
    bool init(SpriteFrame* frame);
    const char* getKindName() const override { return "Sprite"; }

    // Replaces the picture by file name; the rect becomes the whole new picture.
    void setTexture(const std::string& fileName);
    // Replaces the texture; keeps the rect unless it was empty.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    // The frame now shown, made from the texture and rect.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // The picture name shown (texture file name or frame name).
    const std::string& getImageName() const { return _imageName; }

    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    // Offset of the trimmed rect inside the untrimmed picture, in points.
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    // Draws the rect as one quad: rotated rects, flips, displayed colour and opacity applied.
    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;

protected:
    void buildQuad(Vertex* quad, uint8_t displayedOpacity) const;
    void assignTexture(Texture2D* texture);
    void updateBlendFunc();

    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _offsetPosition;
    Vec2 _unflippedOffset;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string _imageName;
};

}  // namespace engine
