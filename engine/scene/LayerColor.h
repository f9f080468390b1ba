// A layer filled with one colour and opacity.
#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/scene/Layer.h"

namespace engine {

// Gives a layer a solid colour, handed in through the create and init overloads, and a blend
// function that can be replaced later. The resize helpers forward to setContentSize.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);
    const char* getKindName() const override { return "LayerColor"; }

    // Reads the current height so that one side changes alone; Node's setContentSize also marks
    // the transform stale, as the anchor offset depends on size.
    void changeWidth(float w) { setContentSize(Size(w, _contentSize.height)); }
    void changeHeight(float h) { setContentSize(Size(_contentSize.width, h)); }
    void changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;

private:
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace engine
